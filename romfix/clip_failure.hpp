// A clip romfix cannot fix: its message, and the run goes on to the next.
#pragma once
#include <string>

struct ClipFailure {
    std::string message;  // the console's bytes, CR LF included
};

// Throws the text made from the console text and its fields.
[[noreturn]] void clip_fails(const char* msg, ...);
