#include "cp932_utf8.hpp"

#ifdef _WIN32
#include <windows.h>
#else
#include "../platform/cp932_chars.hpp"
#endif

#include "../names/utf8.hpp"

namespace texts {

namespace {

constexpr char replacement[] = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

#ifdef _WIN32

constexpr UINT cp932 = 932;

}  // namespace

// One character at a time, so that a rejected one costs only its first byte.
bool utf8_from_cp932(const char* bytes, std::size_t len, Utf8Sink put, void* to, int& error) {
    for (std::size_t k = 0; k < len;) {
        int size = IsDBCSLeadByteEx(cp932, static_cast<BYTE>(bytes[k])) && k + 1 < len ? 2 : 1;
        wchar_t w[2];
        int got = MultiByteToWideChar(cp932, MB_ERR_INVALID_CHARS, bytes + k, size, w, 2);
        if (got == 0) {
            DWORD err = GetLastError();
            if (err != ERROR_NO_UNICODE_TRANSLATION) {
                error = static_cast<int>(err);
                return false;
            }
            put(replacement, sizeof replacement - 1, to);
            ++k;
            continue;
        }
        // Code page 932 maps into the Basic Multilingual Plane only: no surrogates.
        for (int i = 0; i < got; ++i) {
            char utf8[names::utf8_max];
            put(utf8, names::utf8_bytes(static_cast<char32_t>(w[i]), utf8), to);
        }
        k += static_cast<std::size_t>(size);
    }
    return true;
}

#else

}  // namespace

// glibc's own table of the code page, which every C library here can hold:
// the same characters as its iconv, proved against it byte pair by byte pair.
bool utf8_from_cp932(const char* bytes, std::size_t len, Utf8Sink put, void* to, int&) {
    for (std::size_t k = 0; k < len;) {
        char32_t code = 0;
        std::size_t size = 1;
        if (platform::cp932_decoded(bytes + k, len - k, code, size)) {
            char utf8[names::utf8_max];
            put(utf8, names::utf8_bytes(code, utf8), to);
        } else {
            put(replacement, sizeof replacement - 1, to);
        }
        k += size;
    }
    return true;
}

#endif

}  // namespace texts
