#include "report.hpp"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

FailureHandler failure_handler = nullptr;  // set by a tool that reports refusals as values

}  // namespace

void fail(const char* msg, ...) {
    std::va_list args;
    va_start(args, msg);
    if (failure_handler) {
        char text[8192];
        int n = std::vsnprintf(text, sizeof text, msg, args);
        va_end(args);
        failure_handler(n < 0 ? msg : text);
    } else {
        std::vprintf(msg, args);
        va_end(args);
    }
    std::exit(status_failure);
}

void fail_errno(const char* msg, const char* fname) {
    int err = errno;  // printing may change it
    fail(msg, fname, err);
}

void set_failure_handler(FailureHandler handler) { failure_handler = handler; }

void console_open() {
#ifdef _WIN32
    // The texts carry their own CR LF; a text-mode console would double the CR.
    if (_setmode(_fileno(stdout), _O_BINARY) == -1) std::exit(status_failure);
#endif
}

// The error flag too: a console write that failed long before leaves nothing to flush.
void console_close() {
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) std::exit(status_failure);
}
