// Names: a list of texts that it owns, each a copy made by Append, on the
// program's memory (Memory.h). Releases every text, then the list that held
// them. An Append without storage returns false and leaves the names as they
// were. A name may be of any length.
#pragma once

#include <string.h>

#include "List.h"

class Names {
public:
    Names() = default;
    ~Names() { Clear(); }
    Names(Names&&) noexcept = default;
    Names& operator=(Names&& other) noexcept {
        if (this != &other) {
            Clear();
            texts_ = std::move(other.texts_);
        }
        return *this;
    }

    bool Append(const char* text) {
        const size_t size = strlen(text) + 1;
        char* copy = static_cast<char*>(AllocateMemory(size));
        if (!copy) return false;
        memcpy(copy, text, size);
        if (texts_.Append(copy)) return true;
        ReleaseMemory(copy);
        return false;
    }
    void Clear() {
        for (char* text : texts_) ReleaseMemory(text);
        texts_.Clear();
    }

    int Count() const { return texts_.Count(); }
    bool Empty() const { return texts_.Empty(); }
    const char* operator[](int i) const { return texts_[i]; }

private:
    List<char*> texts_;
};
