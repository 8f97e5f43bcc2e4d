/*
 * Throws the formatted text, cut at 1023 bytes, or the bare format when formatting fails.
 */
#include "clip_failure.hpp"

#include <cstdarg>
#include <cstdio>

void clip_fails(const char* msg, ...) {
    char text[1024];
    std::va_list args;
    va_start(args, msg);
    int n = std::vsnprintf(text, sizeof text, msg, args);
    va_end(args);
    throw ClipFailure{n < 0 ? msg : text};
}
