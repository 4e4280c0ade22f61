// Text: one text that it owns, of any length, on the program's memory
// (Memory.h): the pieces it is given, one after another. Set without
// storage returns false and leaves the text as it was. Not copyable.
#pragma once

#include <string.h>

#include "Memory.h"

class Text {
public:
    Text() = default;
    ~Text() { ReleaseMemory(text_); }
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    bool Set(const char* a, const char* b = "", const char* c = "", const char* d = "", const char* e = "") {
        const char* const pieces[] = {a, b, c, d, e};
        size_t size = 1;
        for (const char* piece : pieces) size += strlen(piece);
        char* text = static_cast<char*>(AllocateMemory(size));
        if (!text) return false;
        char* out = text;
        for (const char* piece : pieces) {
            const size_t length = strlen(piece);
            memcpy(out, piece, length);
            out += length;
        }
        *out = '\0';
        ReleaseMemory(text_);
        text_ = text;
        return true;
    }
    const char* Get() const { return text_ ? text_ : ""; }

private:
    char* text_ = nullptr;
};
