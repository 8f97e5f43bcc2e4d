// The one way out of a failed run: its message on the console, then the
// status. A tool that reports a clip's failure and goes on to the next turns
// it into a value with the guard of clip_failures.hpp.
#pragma once

namespace shell {

constexpr int status_failure = 1;
constexpr int status_usage = 9;

// Prints a message built from a console text and ends the run with status 1.
[[noreturn]] void fail(const char* msg, ...);

// For a failed library call: the text takes the file's path and errno.
[[noreturn]] void fail_errno(const char* msg, const char* fname);

// The same for a failure that ends the run even while a ClipFailures guard
// stands: a file the run writes that cannot be written.
[[noreturn]] void fail_run_errno(const char* msg, const char* fname);

// Run by fail() before anything is printed: removes what a failed run must not
// leave behind (a half-written output file). None unless a tool sets one.
void set_fail_cleanup(void (*cleanup)());

// Run by fail() once the failure ends the run (no ClipFailures guard stands),
// before anything is printed: lets go of what the run held for its whole
// length (the output folder's lock). None unless a tool sets one.
void set_run_end(void (*release)());

// A tool that prints failures its own way (the converter's code page 932
// texts on a UTF-8 console) installs a handler for the run: fail() then hands
// it the message, the bytes the console would have shown (cut at 8191 bytes,
// past any path the system can open), and prints nothing. The handler must
// not return. nullptr restores printing and exiting. A ClipFailures guard
// stands before it.
using FailureHandler = void (*)(const char* message);
void set_failure_handler(FailureHandler handler);

// The handler of the innermost clip guard (clip_failures.hpp), which fail()
// takes before the run's: installs handler there and returns the one it
// replaces, for the guard to put back.
FailureHandler swap_clip_handler(FailureHandler handler);

}  // namespace shell
