// Code page 932 bytes as UTF-8, by the platform's own converter of the whole
// code page (iconv, or MultiByteToWideChar on Windows), for the tools that show
// code page 932 where UTF-8 is read: rom2wav's page, a UTF-8 console.
#pragma once
#include <string>

namespace texts {

// Appends the bytes to out as UTF-8; each byte that starts no valid character
// becomes U+FFFD, so nothing is dropped. False when the converter itself
// fails, its errno (GetLastError() on Windows) in error.
bool utf8_from_cp932(const std::string& bytes, std::string& out, int& error);

}  // namespace texts
