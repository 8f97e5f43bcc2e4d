/*
 * Works by swapping handlers: each guard keeps the one it replaced, so nested guards must end in
 * reverse order, as scopes do.
 */
#include "clip_failures.hpp"

namespace shell {

namespace {

// The string in Failure copies the text, which fail() may hold in a local buffer that the throw
// destroys.
[[noreturn]] void throw_failure(const char* message) { throw Failure{message}; }

}  // namespace

ClipFailures::ClipFailures() : before_(swap_clip_handler(throw_failure)) {}

ClipFailures::~ClipFailures() { swap_clip_handler(before_); }

}  // namespace shell
