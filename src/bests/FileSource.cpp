#include "FileSource.h"

bool FileSource::Open(const char*) {
    file_ = std::fopen(path_, "rb");
    if (!file_) return false;
    // Some systems open a folder as a file, whose first read then fails: that
    // is a file that cannot be opened too.
    if (std::fgetc(file_) == EOF && std::ferror(file_)) {
        Close();
        return false;
    }
    if (std::fseek(file_, 0, SEEK_END) == 0) end.size = std::ftell(file_);
    std::fseek(file_, 0, SEEK_SET);
    return true;
}

void FileSource::SeekFromStart(int32_t offset) {
    if (file_ && std::fseek(file_, offset, SEEK_SET) == 0) end.position = offset;
}

bool FileSource::Read(void* buffer, uint32_t size, uint32_t& got) {
    got = file_ ? static_cast<uint32_t>(std::fread(buffer, 1, size, file_)) : 0;
    if (!file_ || std::ferror(file_)) {
        end.readFailed = true;
        return false;
    }
    end.position += got;
    end.lastGot = got;
    return true;
}

void FileSource::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}
