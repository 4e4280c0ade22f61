// The results-file port over the C library's files, for the bests command:
// it opens the file named on the command line, whatever path the reader
// asks for, and remembers how the reading ended.
#pragma once

#include <cstdint>
#include <cstdio>

#include "Report.h"
#include "ports/ResultsSource.h"

class FileSource final : public ResultsSource {
public:
    explicit FileSource(const char* path) : path_(path) {}
    ~FileSource() { Close(); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    bool Open(const char* ignored) override;
    void SeekFromStart(int32_t offset) override;
    bool Read(void* buffer, uint32_t size, uint32_t& got) override;
    void Close() override;

    ReadingEnd end;

private:
    const char* path_;
    FILE* file_ = nullptr;
};
