// ResultsSource: the platform's file calls, as the results reader sees them.
// Open, then any number of seeks and reads, then Close (only after an Open
// that succeeded). Nothing here interprets a byte.
#pragma once

#include <cstdint>

class ResultsSource {
public:
    // Opens `path` for reading, letting others read but not write meanwhile;
    // false when it cannot be opened.
    virtual bool Open(const char* path) = 0;
    // Moves the position to `offset` bytes from the start; the outcome is not
    // reported (the reader never looks at it).
    virtual void SeekFromStart(int32_t offset) = 0;
    // Reads up to `size` bytes into `buffer` and sets `got` to how many came.
    // False when the read call itself failed; 0 bytes at the end of the file
    // is a success.
    virtual bool Read(void* buffer, uint32_t size, uint32_t& got) = 0;
    virtual void Close() = 0;

protected:
    ~ResultsSource() = default;
};
