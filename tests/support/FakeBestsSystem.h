// An in-memory System for tollvane-bests' unit tests and fuzzer: files by
// path (their bytes), paths that fail to open and why, folders, the
// console's facts, and what was written. A colour change is written into
// the output as a marker, "[red]", "[green]" or "[plain]", so that a test
// sees where each begins and ends.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "bests/System.h"

class FakeBestsSystem final : public System {
public:
    std::map<std::string, std::string> files;
    std::map<std::string, OpenFailure> failures;  // before files: a path that fails so
    std::set<std::string> folders;                 // fail as kFolder
    std::string current = "C:\\game";
    std::string program = "C:\\tools";
    ConsoleFacts facts{false, false, 0};
    char separator = '\\';  // Windows' paths and command line; '/' the native build's
    int failReadAt = 0;  // the read call of a file that fails; 0: none

    std::string keys;          // what ReadKey gives, one by one; then -1
    PageOpened opened = PageOpened::kOpened;  // what OpenPage gives
    std::string out, err;      // standard output and error
    int waits = 0;             // ReadKey calls
    std::vector<std::string> pages;  // what OpenPage was given
    int opens = 0, closes = 0;  // of results files

    bool Open(const char* path) override;
    OpenFailure Failure(unsigned& error) override {
        error = error_;
        return failure_;
    }
    int64_t Size() override;
    void SeekFromStart(int32_t offset) override;
    bool Read(void* buffer, uint32_t size, uint32_t& got) override;
    void Close() override;
    const char* CurrentFolder() override { return current.c_str(); }
    const char* ProgramFolder() override { return program.c_str(); }
    char Separator() override { return separator; }
    ConsoleFacts Console() override { return facts; }
    void Write(const char* text, bool error) override { (error ? err : out) += text; }
    void SetColour(Colour colour) override;
    int ReadKey() override;
    PageOpened OpenPage(const char* page, size_t length, Text& where) override;

private:
    OpenFailure failure_ = OpenFailure::kMissing;
    unsigned error_ = 0;
    const std::string* open_ = nullptr;
    size_t position_ = 0;
    int reads_ = 0;
};
