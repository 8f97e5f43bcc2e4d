// A name for a new file, its hidden characters replaced: a file manager shows
// them as nothing, so `004_<U+202E>gnp.wav` would read as `004_vaw.png`.
#pragma once
#include <cstddef>
#include <string>

namespace names {

// The len bytes from name, read as name_in_utf8() says, each hidden character
// (hidden_chars.hpp) replaced by one byte, with; every other byte kept.
std::string hidden_replaced(const char* name, std::size_t len, char with);

}  // namespace names
