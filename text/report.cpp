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

void (*fail_cleanup)();  // set once by a tool that writes files it must not leave half-written

}  // namespace

void set_fail_cleanup(void (*cleanup)()) { fail_cleanup = cleanup; }

void fail(const char* msg, ...) {
    if (fail_cleanup) fail_cleanup();
    std::va_list args;
    va_start(args, msg);
    std::vprintf(msg, args);
    va_end(args);
    std::exit(status_failure);
}

void fail_errno(const char* msg, const char* fname) {
    int err = errno;  // printing may change it
    fail(msg, fname, err);
}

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
