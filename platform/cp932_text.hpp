// A whole name from code page 932 to UTF-8 or back, as glibc's iconv converts
// it in one call: for romplan, which looks for a listed file under its name
// in the other encoding (romplan/other_coding.cpp).
#pragma once
#include <cstddef>
#include <string>

namespace platform {

// The len bytes at text as UTF-8 in out; false where a byte starts no
// character (or one is cut off by the end).
bool utf8_text_from_cp932(const char* text, std::size_t len, std::string& out);

// The UTF-8 of len bytes at text in code page 932, in out, look-alikes
// written as iconv writes them and tag characters dropped; false where a
// character has no bytes there or a byte starts no UTF-8 character.
bool cp932_text_from_utf8(const char* text, std::size_t len, std::string& out);

}  // namespace platform
