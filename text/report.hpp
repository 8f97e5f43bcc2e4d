// The one way out of a failed run: its message on the console, then the status.
#pragma once

constexpr int status_failure = 1;
constexpr int status_usage = 9;

// Prints a message built from a console text and ends the run with status 1.
[[noreturn]] void fail(const char* msg, ...);

// Run by fail() before anything is printed: removes what a failed run must not
// leave behind (a half-written output file). None unless a tool sets one.
void set_fail_cleanup(void (*cleanup)());

// For a failed library call: the text takes the file's path and errno.
[[noreturn]] void fail_errno(const char* msg, const char* fname);

// The console as both tools write it: bytes as given, CR LF included, on every platform.
void console_open();

// Ends a run whose console lost lines with status 1; there is nowhere to say so.
void console_close();
