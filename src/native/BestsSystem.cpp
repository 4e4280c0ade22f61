// tollvane-bests' System in the native build, on the C library and POSIX:
// for the tests of the native build, which run it on real files. No
// console: it never colours and never waits. The program's folder is that
// of argv[0], where it names one. What opens must be a regular file: a
// device or a pipe is refused before any read.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

#include "bests/System.h"
#include "bests/Tool.h"
#include "text/TextBuilder.h"

namespace {

// Why a file could not be opened, from the C library's errno.
OpenFailure FailureOfErrno(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR: return OpenFailure::kMissing;
    case ENAMETOOLONG: return OpenFailure::kTooLong;
    case EISDIR: return OpenFailure::kFolder;
    case EACCES:
    case EPERM: return OpenFailure::kRefused;
    default: return OpenFailure::kOther;
    }
}

class NativeSystem final : public System {
public:
    explicit NativeSystem(const char* program) {
        TextBuilder(programFolder_).Add(program);
        char* slash = std::strrchr(programFolder_, '/');
        if (slash) *slash = '\0';
        else programFolder_[0] = '\0';
        std::error_code error;
        const std::filesystem::path current = std::filesystem::current_path(error);
        if (!error) TextBuilder(currentFolder_).Add(current.c_str());
    }
    ~NativeSystem() { Close(); }

    bool Open(const char* path) override {
        Close();
        errno = 0;
        error_ = 0;
        failure_ = OpenFailure::kNone;
        file_ = std::fopen(path, "rb");
        if (!file_) {
            error_ = static_cast<unsigned>(errno);
            failure_ = FailureOfErrno(errno);
            return false;
        }
        // A folder opens as a file here: what it is says so.
        struct stat facts;
        const bool known = fstat(fileno(file_), &facts) == 0;
        if (!known || !S_ISREG(facts.st_mode)) {
            Close();
            failure_ = known && S_ISDIR(facts.st_mode) ? OpenFailure::kFolder : OpenFailure::kNotAFile;
            return false;
        }
        // A file whose first read fails cannot be opened either.
        if (std::fgetc(file_) == EOF && std::ferror(file_)) {
            error_ = static_cast<unsigned>(errno);
            Close();
            failure_ = FailureOfErrno(static_cast<int>(error_));
            return false;
        }
        std::rewind(file_);
        return true;
    }
    OpenFailure Failure(unsigned& error) override {
        error = error_;
        return failure_;
    }
    int64_t Size() override {
        if (!file_ || std::fseek(file_, 0, SEEK_END) != 0) return 0;
        const long size = std::ftell(file_);
        std::rewind(file_);
        return size < 0 ? 0 : size;
    }
    void SeekFromStart(int32_t offset) override {
        if (file_) std::fseek(file_, offset, SEEK_SET);
    }
    bool Read(void* buffer, uint32_t size, uint32_t& got) override {
        got = file_ ? static_cast<uint32_t>(std::fread(buffer, 1, size, file_)) : 0;
        return file_ && !std::ferror(file_);
    }
    void Close() override {
        if (file_) std::fclose(file_);
        file_ = nullptr;
    }

    const char* CurrentFolder() override { return currentFolder_; }
    const char* ProgramFolder() override { return programFolder_; }
    char Separator() override { return '/'; }

    ConsoleFacts Console() override { return {false, false, 0}; }
    void Write(const char* text, bool error) override {
        if (error) std::fflush(stdout);  // each stream's lines in the order written
        std::fputs(text, error ? stderr : stdout);
    }
    void SetColour(Colour) override {}
    int ReadKey() override { return -1; }  // no console: never asked
    PageOpened OpenPage(const char*, size_t, Text&) override { return PageOpened::kNoPlace; }

private:
    std::FILE* file_ = nullptr;
    OpenFailure failure_ = OpenFailure::kMissing;
    unsigned error_ = 0;
    char currentFolder_[1024] = "";
    char programFolder_[1024] = "";
};

}  // namespace

int RunOnThisSystem(int argc, char** argv) {
    NativeSystem system(argc > 0 ? argv[0] : "");
    return RunBests(argc, argv, system);
}
