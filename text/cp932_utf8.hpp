// Code page 932 bytes as UTF-8, by the platform's own converter of the whole
// code page (iconv, or MultiByteToWideChar on Windows), for the tools that show
// code page 932 where UTF-8 is read: rom2wav's page, a UTF-8 console.
#pragma once
#include <cstddef>
#include <string>

namespace texts {

// Appends the bytes to out as UTF-8; each byte that starts no valid character
// becomes U+FFFD, so nothing is dropped. False when the converter itself
// fails, its errno (GetLastError() on Windows) in error.
bool utf8_from_cp932(const std::string& bytes, std::string& out, int& error);

// Appends to out the code page 932 bytes of the one UTF-8 character of size
// bytes at p, where the code page holds it: bytes that turn back into that
// very character, never a look-alike. False where it has none, error 0, or
// when the converter itself fails, its errno (GetLastError()) in error.
bool cp932_from_utf8(const char* p, std::size_t size, std::string& out, int& error);

}  // namespace texts
