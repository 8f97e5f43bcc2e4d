// Code page 932 bytes as UTF-8, by a converter of the whole code page (glibc's
// table in platform/, or MultiByteToWideChar on Windows), for the tools that
// show code page 932 where UTF-8 is read: rom2wav's page, a UTF-8 console.
#pragma once
#include <cstddef>
#include <string>

namespace texts {

// Takes the UTF-8 piece by piece.
using Utf8Sink = void (*)(const char* piece, std::size_t len, void* to);

// Hands the len bytes at bytes to put as UTF-8, in pieces; each byte that
// starts no valid character becomes U+FFFD, so nothing is dropped. False when
// the converter itself fails (only Windows's can), GetLastError() in error.
// For a tool that holds no string: wav2rom links the C library alone.
bool utf8_from_cp932(const char* bytes, std::size_t len, Utf8Sink put, void* to, int& error);

// The same, appended to out.
inline bool utf8_from_cp932(const std::string& bytes, std::string& out, int& error) {
    Utf8Sink append = [](const char* piece, std::size_t len, void* to) {
        static_cast<std::string*>(to)->append(piece, len);
    };
    return utf8_from_cp932(bytes.data(), bytes.size(), append, &out, error);
}

// Appends to out the code page 932 bytes of the one UTF-8 character of size
// bytes at p, where the code page holds it: bytes that turn back into that
// very character, never a look-alike. False where it has none, error 0, or
// when the converter itself fails (only Windows's can), GetLastError() in error.
bool cp932_from_utf8(const char* p, std::size_t size, std::string& out, int& error);

}  // namespace texts
