// Code page 932 (Shift_JIS) characters in a byte string: a second byte can be
// 0x5C, '\' in ASCII, and must not be taken for one.
#pragma once

// A byte that starts a two-byte character.
bool cp932_lead_byte(unsigned char c);

// A byte that can end one.
bool cp932_second_byte(unsigned char c);

// The bytes of the character at p, with left bytes from p on (left > 0): 2 for a
// lead byte followed by a valid second byte, else 1.
unsigned cp932_char_bytes(const char* p, unsigned left);
