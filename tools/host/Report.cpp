/*
 * Keeps the run's worst failure code, the script's line number and the calls of the current
 * action, and compares those calls with what a script expects. BeginAction empties the log,
 * LogCall fills it, and the two checks read it without changing it, so several checks may follow
 * one action. Fail prints its message with the line number and raises the status that ExitStatus
 * and Failed read.
 */
#include "Report.h"

#include <stdarg.h>
#include <string.h>

#include "win32.h"

namespace report {

namespace {

enum { kMaxLogLines = 4096, kLogLineSize = 320 };

int exitCode = kOk;
int lineNumber = 0;
bool quiet = false;
char log[kMaxLogLines][kLogLineSize];
int logCount = 0;
bool logOverflow = false;
void (*cleanup)() = nullptr;

void Print(const char* format, va_list args) {
    char text[512];
    vsnprintf(text, sizeof text, format, args);
    printf("!! line %d: %s\n", lineNumber, text);
    fflush(stdout);
}

}  // namespace

void Fail(int code, const char* format, ...) {
    va_list args;
    va_start(args, format);
    Print(format, args);
    va_end(args);
    // A lower code never hides a higher one: after a 2, a failure of 1 leaves the status at 2.
    if (code > exitCode) exitCode = code;
}

void Fatal(int code, const char* format, ...) {
    va_list args;
    va_start(args, format);
    Print(format, args);
    va_end(args);
    Exit(code);
}

void OnExit(void (*function)()) { cleanup = function; }

void Exit(int code) {
    if (cleanup) cleanup();
    cleanup = nullptr;
    fflush(stdout);
    ExitProcess(static_cast<unsigned>(code));
    for (;;) {
    }
}

int ExitStatus() { return exitCode; }
bool Failed() { return exitCode >= kCheckFailed; }
void SetLine(int number) { lineNumber = number; }
int Line() { return lineNumber; }
void SetQuiet(bool value) { quiet = value; }
bool Quiet() { return quiet; }

void ClearLog() {
    logCount = 0;
    logOverflow = false;
}

void BeginAction(const char* line) {
    ClearLog();
    printf("> %s\n", line);
}

void LogCall(const char* line) {
    if (quiet) return;
    printf("  %.*s\n", kLogLineSize - 1, line);
    if (logCount < kMaxLogLines) {
        strncpy(log[logCount], line, kLogLineSize - 1);
        log[logCount++][kLogLineSize - 1] = '\0';
    } else {
        // Call 4097 is printed but not kept; the flag makes a later expect block fail even if its
        // 4096 lines all match.
        logOverflow = true;
    }
}

void CheckExpectBlock(bool (*next)(char* line, size_t size)) {
    char line[1024];
    int index = 0;
    int firstLine = lineNumber;
    bool mismatch = false;
    bool closed = false;
    // After a mismatch the block is still read up to its end, or the script reader would take the
    // remaining lines for actions. Only the first mismatch is reported.
    while (next(line, sizeof line)) {
        if (strcmp(line, "end") == 0) {
            closed = true;
            break;
        }
        if (line[0] == '#' || line[0] == '\0') continue;
        if (index >= logCount) {
            if (!mismatch) Fail(kCheckFailed, "expected %s, but the action made no further call", line);
            mismatch = true;
        } else if (strcmp(line, log[index]) != 0) {
            if (!mismatch) Fail(kCheckFailed, "call %d: expected %s, got %s", index + 1, line, log[index]);
            mismatch = true;
        }
        ++index;
    }
    if (!closed) return Fail(kBadScript, "expect block from line %d has no end", firstLine);
    if (mismatch) return;
    if (index != logCount || logOverflow)
        Fail(kCheckFailed, "expect block from line %d: %d calls expected, %d made", firstLine, index, logCount);
    else
        printf("  (as expected: %d calls)\n", index);
}

void CheckExpectLine(const char* text) {
    for (int i = 0; i < logCount; ++i)
        if (strcmp(log[i], text) == 0) return;
    Fail(kCheckFailed, "no call %s in the previous action", text);
}

}  // namespace report
