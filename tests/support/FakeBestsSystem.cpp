/*
 * Serves reads from strings in memory, one open file at a time. Open resets the position and read
 * count that SeekFromStart and Read work on, and Close lets the file go. Tests fill the public
 * fields first and look at the counters and texts afterwards.
 */
#include "FakeBestsSystem.h"

#include <cstring>

bool FakeBestsSystem::Open(const char* path) {
    open_ = nullptr;
    error_ = 0;
    const auto failure = failures.find(path);
    const auto file = files.find(path);
    if (failure != failures.end()) {
        error_ = 1234;
        failure_ = failure->second;
    } else if (folders.count(path)) {
        failure_ = OpenFailure::kFolder;
    } else if (file == files.end()) {
        failure_ = OpenFailure::kMissing;
    } else {
        ++opens;
        // Points into the files map, so the entry must not be erased before Close.
        open_ = &file->second;
        position_ = 0;
        reads_ = 0;
        failure_ = OpenFailure::kNone;
    }
    return failure_ == OpenFailure::kNone;
}

int64_t FakeBestsSystem::Size() { return open_ ? static_cast<int64_t>(open_->size()) : 0; }

void FakeBestsSystem::SeekFromStart(int32_t offset) { position_ = offset < 0 ? 0 : static_cast<size_t>(offset); }

bool FakeBestsSystem::Read(void* buffer, uint32_t size, uint32_t& got) {
    got = 0;
    if (!open_ || ++reads_ == failReadAt) return false;
    // At or past the end the read still succeeds, with got 0; with 10 bytes left and 52 asked, got
    // is 10.
    if (position_ < open_->size()) {
        const size_t left = open_->size() - position_;
        got = static_cast<uint32_t>(left < size ? left : size);
        std::memcpy(buffer, open_->data() + position_, got);
        position_ += got;
    }
    return true;
}

void FakeBestsSystem::Close() {
    if (open_) ++closes;
    open_ = nullptr;
}

void FakeBestsSystem::SetColour(Colour colour) {
    out += colour == Colour::kSlower ? "[red]" : colour == Colour::kNotSlower ? "[green]" : "[plain]";
}

int FakeBestsSystem::ReadKey() {
    const size_t at = static_cast<size_t>(waits++);
    // The cast keeps a key byte of 0xFF at 255, distinct from the -1 for no keys left.
    return at < keys.size() ? static_cast<unsigned char>(keys[at]) : -1;
}

PageOpened FakeBestsSystem::OpenPage(const char* page, size_t length, Text& where) {
    pages.emplace_back(page, length);
    where.Set("C:\\Temp\\tollvane-bests.html");
    return opened;
}
