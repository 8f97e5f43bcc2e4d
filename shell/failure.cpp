#include "failure.hpp"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "../platform/linux_errno.hpp"

namespace shell {

namespace {

void (*fail_cleanup)();  // set once by a tool that writes files it must not leave half-written
void (*run_end)();       // set once by a tool that holds something for the whole run
FailureHandler run_handler = nullptr;   // set by a tool that prints failures its own way
FailureHandler clip_handler = nullptr;  // the innermost ClipFailures guard's

}  // namespace

void set_fail_cleanup(void (*cleanup)()) { fail_cleanup = cleanup; }

void set_run_end(void (*release)()) { run_end = release; }

void fail(const char* msg, ...) {
    if (fail_cleanup) fail_cleanup();
    if (run_end && !clip_handler) run_end();
    FailureHandler handler = clip_handler ? clip_handler : run_handler;
    std::va_list args;
    va_start(args, msg);
    if (handler) {
        char text[8192];
        int n = std::vsnprintf(text, sizeof text, msg, args);
        va_end(args);
        handler(n < 0 ? msg : text);
    } else {
        std::vprintf(msg, args);
        va_end(args);
    }
    std::exit(status_failure);
}

void fail_errno(const char* msg, const char* fname) {
    int err = errno;  // printing may change it
    fail(msg, fname, platform::linux_errno(err));
}

// The run ends here, so no guard's scope is left that would put its handler back.
void fail_run_errno(const char* msg, const char* fname) {
    clip_handler = nullptr;
    fail_errno(msg, fname);
}

void set_failure_handler(FailureHandler handler) { run_handler = handler; }

FailureHandler swap_clip_handler(FailureHandler handler) {
    FailureHandler before = clip_handler;
    clip_handler = handler;
    return before;
}

}  // namespace shell
