// UTF-8 characters: which byte sequences are valid, and their code points.
#pragma once
#include <cstddef>
#include <string>

namespace names {

// The bytes of the valid UTF-8 character at p (left > 0), its code point in
// code; 0 for a stray or missing continuation, an overlong form, a surrogate
// or a code past U+10FFFF.
unsigned utf8_size(const unsigned char* p, std::size_t left, char32_t& code);

// Whether the left > 0 bytes at p start a UTF-8 sequence that they end before
// it is whole: a lead byte and, after it, continuation bytes only.
bool utf8_begun(const unsigned char* p, std::size_t left);

// The bytes a walk over a name steps at p: the character's, or 1 for a byte
// that starts none.
unsigned utf8_step(const char* p, std::size_t left);

// Whether all n bytes from p are valid UTF-8 characters.
bool utf8_text(const char* p, std::size_t n);

// The most bytes a character takes in UTF-8.
constexpr unsigned utf8_max = 4;

// Writes the UTF-8 form of the code point c (at most U+10FFFF, no surrogate)
// at out, which has room for utf8_max bytes; returns its bytes.
unsigned utf8_bytes(char32_t c, char* out);

// Appends the UTF-8 form of the code point c. Here, so that a tool that
// holds no string links none.
inline void put_utf8(std::string& out, char32_t c) {
    char bytes[utf8_max];
    out.append(bytes, utf8_bytes(c, bytes));
}

}  // namespace names
