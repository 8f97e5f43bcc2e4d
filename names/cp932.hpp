// Code page 932 (Shift_JIS with the Windows extensions) as Windows defines it:
// one byte for ASCII and the half-width katakana 0xA1 to 0xDF, two for a lead
// byte (0x81 to 0x9F, 0xE0 to 0xFC) and its second byte; 0x80, 0xA0 and 0xFD
// to 0xFF start no character. A second byte can be 0x5C, '\' in ASCII, and
// must not be taken for one.
#pragma once
#include <cstddef>

namespace names {

// The bytes of the valid character at p, with left > 0 bytes from p on: 1 or
// 2; 0 when the bytes there start no character (a lead byte without its
// second byte among them).
unsigned cp932_size(const unsigned char* p, std::size_t left);

// The bytes a walk over a name steps at p: the character's, or 1 for a byte
// that starts none, so that a second byte is never read on its own.
unsigned cp932_step(const char* p, std::size_t left);

// Whether all n bytes from p are valid code page 932 characters.
bool cp932_text(const char* p, std::size_t n);

}  // namespace names
