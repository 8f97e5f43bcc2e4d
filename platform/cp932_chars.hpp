// One code page 932 character at a time, both ways, by glibc's table
// (cp932_table.hpp): for the platforms whose C library lacks the code page.
#pragma once
#include <cstddef>

namespace platform {

// The character at bytes (left > 0) and its size in size: 1 or 2. False where
// the bytes start none (a stray byte, a lead byte with no valid second one,
// or one cut off by the end); size is then 1.
bool cp932_decoded(const char* bytes, std::size_t left, char32_t& code, std::size_t& size);

// The code page's bytes for code at out (room for 2), their count in size;
// false where it holds none that decode back to that very code point.
bool cp932_encoded(char32_t code, char* out, std::size_t& size);

// The bytes iconv writes for code, look-alikes' too (U+00A5 as 0x5C), at out
// (room for 2), their count in size: 0 for a tag character, which it drops.
// False where it writes none.
bool cp932_written(char32_t code, char* out, std::size_t& size);

}  // namespace platform
