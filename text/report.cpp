#include "report.hpp"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

void fail(const char* msg, ...) {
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
