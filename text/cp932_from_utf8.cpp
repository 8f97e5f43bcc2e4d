#include "cp932_utf8.hpp"

#ifdef _WIN32
#include <windows.h>
#else
#include "../names/utf8.hpp"
#include "../platform/cp932_chars.hpp"
#endif

// Apart from the converter to UTF-8, which wav2rom takes: this one holds a
// string, and wav2rom links the C library alone.
namespace texts {

#ifdef _WIN32

namespace {

constexpr UINT cp932 = 932;

}  // namespace

// WC_NO_BEST_FIT_CHARS with the default character's flag: a character the
// code page lacks is refused, not mapped to a look-alike.
bool cp932_from_utf8(const char* p, std::size_t size, std::string& out, int& error) {
    error = 0;
    wchar_t wide[2];
    int got = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, p, static_cast<int>(size), wide, 2);
    if (got <= 0) return false;
    char bytes[4];
    BOOL defaulted = FALSE;
    int made = WideCharToMultiByte(cp932, WC_NO_BEST_FIT_CHARS, wide, got, bytes, sizeof bytes, nullptr, &defaulted);
    if (made <= 0) {
        DWORD err = GetLastError();
        if (err != ERROR_NO_UNICODE_TRANSLATION) error = static_cast<int>(err);
        return false;
    }
    if (defaulted) return false;
    out.append(bytes, static_cast<std::size_t>(made));
    return true;
}

#else

// glibc's table keeps only the mappings that come back to the same character:
// a look-alike's are refused, as a conversion there and back refuses them.
bool cp932_from_utf8(const char* p, std::size_t size, std::string& out, int& error) {
    error = 0;
    char32_t code = 0;
    if (names::utf8_size(reinterpret_cast<const unsigned char*>(p), size, code) != size) return false;
    char bytes[2];
    std::size_t made = 0;
    if (!platform::cp932_encoded(code, bytes, made)) return false;
    out.append(bytes, made);
    return true;
}

#endif

}  // namespace texts
