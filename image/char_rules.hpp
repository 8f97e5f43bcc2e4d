// The characters of the two encodings romplan reads names in, code page 932
// and UTF-8: which byte sequences are valid characters, and which characters
// a terminal does not show as themselves.
#pragma once
#include <cstddef>
#include <string>

// The bytes of the valid code page 932 character at p, with left > 0 bytes
// from p on: 1 for ASCII or a half-width katakana, 2 for a lead byte and its
// second byte; 0 when the bytes there start no character.
unsigned cp932_size(const unsigned char* p, std::size_t left);

// Whether all n bytes from p are valid code page 932 characters.
bool cp932_text(const char* p, std::size_t n);

// The continuation bytes a UTF-8 lead byte announces, or -1 for a byte no
// sequence starts with.
int utf8_continuations(unsigned char lead);

// The bytes of the valid UTF-8 character at p (left > 0), its code point in
// code; 0 for a stray or missing continuation, an overlong form, a surrogate
// or a code past U+10FFFF.
unsigned utf8_size(const unsigned char* p, std::size_t left, char32_t& code);

// Whether all n bytes from p are valid UTF-8 characters.
bool utf8_text(const char* p, std::size_t n);

// The C0 controls and DEL, the same bytes in both encodings.
bool is_control_byte(unsigned char c);

// Characters of UTF-8 that a terminal hides or that change what it shows
// around them: the C1 controls and the format characters.
bool is_c1_control(char32_t c);
bool is_format_char(char32_t c);

// Appends the UTF-8 form of the code point c (at most U+10FFFF, no surrogate).
void put_utf8(std::string& out, char32_t c);
