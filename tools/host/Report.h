// What the stand-in host reports: the exit status, failures with the script
// line they belong to, the log of the current action's calls, and the checks
// of `expect` blocks against that log. Owns that state; nothing else does.
//
// Exit status: 0 all well; 1 an expectation or a check failed; 2 a bad script
// or command line; 3 the plug-in did not load or lacks its export; 4 a call on
// a game slot the plug-in must never use; 5 a crash.
#pragma once

#include <stdio.h>

enum ExitCode { kOk = 0, kCheckFailed = 1, kBadScript = 2, kNoPlugin = 3, kForbiddenSlot = 4, kCrash = 5 };

namespace report {

// Records a failure of the current line; the worst one sets the exit status.
void Fail(int code, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Reports and ends the process with `code` at once.
[[noreturn]] void Fatal(int code, const char* format, ...) __attribute__((format(printf, 2, 3)));
int ExitStatus();
// What must happen on every way out (the temporary folder's removal), and
// the way out that runs it: on a crash, a forbidden slot, a fatal error.
void OnExit(void (*cleanup)());
[[noreturn]] void Exit(int code);
bool Failed();  // a check has failed or worse

void SetLine(int number);
int Line();

// Starts the log of an action ("> action"); each call it makes is logged as
// an indented line and kept for the checks of `expect` blocks. Quiet, the
// calls are neither printed nor kept (random traffic and the unload cycles
// make too many to show, and check none of them).
void BeginAction(const char* line);
void ClearLog();
void LogCall(const char* line);
void SetQuiet(bool quiet);
bool Quiet();

// Checks an `expect` block, read line by line through `next` until "end",
// against the previous action's calls, exactly and in order. A block with no
// "end" before the script's end is a script error.
void CheckExpectBlock(bool (*next)(char* line, size_t size));
// Checks that one of the previous action's calls is `text`.
void CheckExpectLine(const char* text);

}  // namespace report
