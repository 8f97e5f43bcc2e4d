// One character of a name as a console shows it, in plain bytes: the form
// shown_name() gives every character on the console, for a tool that holds
// no string (wav2rom, which links the C library alone).
#pragma once
#include <cstddef>

#include "name_chars.hpp"
#include "name_coding.hpp"

namespace names {

// The most bytes one character's form takes: a UTF-8 character of four
// bytes, each by its number.
constexpr std::size_t console_char_max = 24;

// Writes the character c at p, read as coding says, as a console shows it at
// out (room for console_char_max bytes) and returns its bytes: a control or
// an invalid byte as <0xNN>, a hidden character as <U+XXXX>, in
// NameCoding::escaped each byte beyond ASCII as <0xNN>, any other character
// as its own bytes (in code page 932, turning them to UTF-8 is the caller's).
std::size_t console_char(const char* p, NameChar c, NameCoding coding, char* out);

}  // namespace names
