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

// A tool that reports a refusal instead of ending on it (a checker going on to
// the next file) installs a handler: fail() then hands it the message, the
// bytes the console would have shown (cut at 8191 bytes, past any path the
// system can open), and prints nothing. The handler must not return: it
// throws, and the tool catches. nullptr restores printing and exiting.
using FailureHandler = void (*)(const char* message);
void set_failure_handler(FailureHandler handler);

// The console as the tools write it: bytes as given, CR LF included, on every platform.
void console_open();

// Ends a run whose console lost lines with status 1; there is nowhere to say so.
void console_close();
