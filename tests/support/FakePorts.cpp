/*
 * Plays a folder search and a results file from memory and counts how the caller handles them.
 * First builds the whole list of matches, Next walks it, and a search stays open until Close; the
 * results file keeps a read position that Open resets. Calls out of turn raise a misuse count
 * instead of stopping the test.
 */
#include "FakePorts.h"

#include <cctype>
#include <cstring>

namespace {

bool SameLetters(const std::string& a, size_t at, const std::string& b) {
    if (at + b.size() > a.size()) return false;
    for (size_t i = 0; i < b.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[at + i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

const char* FakeFolder::First(const char* pattern) {
    patterns.emplace_back(pattern);
    if (open_) ++misuse;
    open_ = false;
    matches_.clear();
    at_ = 0;
    if (!exists) return nullptr;
    std::string name = pattern;
    const size_t slash = name.rfind('\\');
    if (slash != std::string::npos) name = name.substr(slash + 1);
    const size_t star = name.find('*');
    const std::string prefix = name.substr(0, star);
    const std::string suffix = star == std::string::npos ? "" : name.substr(star + 1);
    // The length test keeps prefix and suffix from sharing characters: for "ab*ba" the entry "aba"
    // has 3 characters, fewer than 4, and does not match.
    for (const std::string& entry : entries)
        if (entry.size() >= prefix.size() + suffix.size() && SameLetters(entry, 0, prefix) &&
            SameLetters(entry, entry.size() - suffix.size(), suffix))
            matches_.push_back(entry);
    // A search that finds nothing is not open, so a Close after a null from here counts as misuse.
    if (matches_.empty()) return nullptr;
    open_ = true;
    ++searches;
    return matches_[at_++].c_str();
}

const char* FakeFolder::Next() {
    if (!open_) {
        ++misuse;
        return nullptr;
    }
    // Counts across searches, as First does not reset it. The failing call looks like the end of
    // the list, yet leaves the search open and at_ unmoved.
    if (++nextCalls_ == failNextAt) return nullptr;
    return at_ < matches_.size() ? matches_[at_++].c_str() : nullptr;
}

void FakeFolder::Close() {
    if (!open_) {
        ++misuse;
        return;
    }
    open_ = false;
    ++closes;
}

void MemoryResultsFile::Log(const std::string& call) {
    if (keepLog) calls.push_back(call);
}

bool MemoryResultsFile::Open(const char* path) {
    Log("Open(" + std::string(path) + ")");
    if (open_) ++misuse;
    if (!exists) return false;
    open_ = true;
    position_ = 0;
    ++opens;
    return true;
}

void MemoryResultsFile::SeekFromStart(int32_t offset) {
    Log("SeekFromStart(" + std::to_string(offset) + ")");
    if (!open_) ++misuse;
    position_ = offset < 0 ? 0 : static_cast<size_t>(offset);
}

bool MemoryResultsFile::Read(void* buffer, uint32_t size, uint32_t& got) {
    got = 0;
    if (!open_) ++misuse;
    if (++reads_ == failReadAt) {
        Log("Read(" + std::to_string(size) + ") failed");
        return false;
    }
    // At or past the end the read succeeds with got 0. With 100 bytes and position 90, a read of
    // 52 gives 10.
    if (position_ < bytes.size()) {
        const size_t left = bytes.size() - position_;
        got = static_cast<uint32_t>(left < size ? left : size);
        std::memcpy(buffer, bytes.data() + position_, got);
        position_ += got;
    }
    Log("Read(" + std::to_string(size) + ") -> " + std::to_string(got));
    return true;
}

void MemoryResultsFile::Close() {
    Log("Close()");
    if (!open_) {
        ++misuse;
        return;
    }
    open_ = false;
    ++closes;
}

namespace debuglog {
std::vector<std::string>& Messages() {
    static std::vector<std::string> messages;
    return messages;
}
void Record(const char* message) { Messages().emplace_back(message); }
void Ignore(const char*) {}
}  // namespace debuglog
