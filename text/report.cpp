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

// The message as vprintf would print it; a text that cannot be formatted is
// handed on as it stands.
std::string formatted(const char* msg, std::va_list args) {
    std::va_list again;
    va_copy(again, args);
    int n = std::vsnprintf(nullptr, 0, msg, again);
    va_end(again);
    if (n < 0) return msg;
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    if (std::vsnprintf(&text[0], text.size(), msg, args) != n) return msg;
    text.resize(static_cast<std::size_t>(n));
    return text;
}

}  // namespace

void fail(const char* msg, ...) {
    std::va_list args;
    va_start(args, msg);
    if (failure_handler) {
        std::string text = formatted(msg, args);
        va_end(args);
        failure_handler(text);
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
