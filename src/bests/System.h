// System: what tollvane-bests asks of the platform, and nothing more: the
// results file through the plug-in's own port (opened as the plug-in opens
// it, at the path the reader asks for), which places a file may be in, the
// console and its colours, and the two streams. The tool decides
// everything else (Tool.h), so tests and the fuzzer run it on a system of
// their own. The Windows one is win32/BestsSystem.cpp; the native one, on
// the C library alone, native/BestsSystem.cpp.
//
// One file is open at a time. Texts returned stay valid until the next call.
#pragma once

#include <cstddef>
#include <cstdint>

#include "memory/Text.h"
#include "ports/ResultsSource.h"

// Why a file could not be opened for reading.
enum class OpenFailure : uint8_t {
    kNone,     // it is open
    kMissing,  // no such file (nor folder)
    kFolder,   // a folder
    kHeld,     // another program holds it open for writing
    kRefused,  // access refused
    kNotAFile, // a device or a pipe, not a file on disk
    kTooLong,  // longer than the system allows a path
    kOther,    // anything else; the system's error number says which
};

// The colours of the report's differences, as the pages give them.
enum class Colour : uint8_t { kPlain, kSlower, kNotSlower };

// How OpenPage went.
enum class PageOpened : uint8_t {
    kOpened,     // written and handed to the browser
    kNotOpened,  // written, but no browser took it
    kNotWritten, // the file could not be written
    kNoPlace,    // there is no temporary folder, or no page on this system
};

struct ConsoleFacts {
    bool inputIsConsole;
    bool outputIsConsole;
    unsigned processes;  // processes attached to the console, this one included; 0 without one
};

// The results file's calls are the plug-in's own port (ResultsSource),
// opened as the plug-in opens it, at a path as the system writes it; the
// tool also learns why an open failed and the size of what it opened.
class System : public ResultsSource {
public:
    // Why the last Open failed (kNone after one that succeeded); `error` is
    // then the system's number.
    virtual OpenFailure Failure(unsigned& error) = 0;
    virtual int64_t Size() = 0;  // of the open file

    // The current folder and the folder of the program itself, as the
    // system writes them; "" where it cannot tell.
    virtual const char* CurrentFolder() = 0;
    virtual const char* ProgramFolder() = 0;
    // The separator of the system's paths: '\\' on Windows, whose command
    // line rules (cmd's quotes, /options) the tool then follows too.
    virtual char Separator() = 0;

    virtual ConsoleFacts Console() = 0;
    // Standard output or, with `error`, standard error.
    virtual void Write(const char* text, bool error) = 0;
    // Colours what standard output writes from here on (it is a console).
    virtual void SetColour(Colour colour) = 0;
    // Waits for one key of the console, with no Enter after it: its
    // character ('\r' for Enter), 0 for a key of none, or -1 at the end of
    // the input.
    virtual int ReadKey() = 0;
    // Writes `page` (UTF-8, `length` bytes) into the user's temporary folder
    // as tollvane-bests.html, in place of the one there before, and opens it
    // in the default browser. `where` gets the file's path where there is
    // one.
    virtual PageOpened OpenPage(const char* page, size_t length, Text& where) = 0;

protected:
    ~System() = default;
};

// Runs tollvane-bests on the system of the platform it is built for; the
// entry point's one call.
int RunOnThisSystem(int argc, char** argv);
