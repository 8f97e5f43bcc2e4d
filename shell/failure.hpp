// The one way out of a failed run: its message on the console, then the
// status; and, for a tool that reports a clip's failure and goes on to the
// next, the guard that turns that way out into a value for one clip.
#pragma once
#include <string>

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

// What fail() throws while a ClipFailures guard stands: the console's bytes,
// CR LF included.
struct Failure {
    std::string message;
};

// While one stands, a failure ends the clip rather than the run: fail()
// throws a Failure for the tool to report, and the run goes on (the cleanup
// has run: no half-written file is left). It installs its handler beside the
// run's and puts back whatever handler stood before it, however its scope is
// left, so that a door called inside it leaves the caller's failure path as
// it found it.
class ClipFailures {
public:
    ClipFailures();
    ~ClipFailures();
    ClipFailures(const ClipFailures&) = delete;
    ClipFailures& operator=(const ClipFailures&) = delete;

private:
    FailureHandler before_;
};

}  // namespace shell
