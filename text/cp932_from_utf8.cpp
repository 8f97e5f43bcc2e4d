#include "cp932_utf8.hpp"

#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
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


namespace {

// The whole of bytes through the converter cd; false where any byte has no place.
bool converted_whole(iconv_t cd, const std::string& bytes, std::string& out, int& error) {
    char* in = const_cast<char*>(bytes.data());  // iconv's interface; it only reads
    std::size_t left = bytes.size();
    char block[16];
    char* to = block;
    std::size_t room = sizeof block;
    bool whole = iconv(cd, &in, &left, &to, &room) != static_cast<std::size_t>(-1) && left == 0;
    if (!whole && errno != EILSEQ && errno != EINVAL) error = errno;
    if (iconv_close(cd) != 0) {
        error = errno;
        whole = false;
    }
    out.assign(block, static_cast<std::size_t>(to - block));
    return whole;
}

bool through(const char* to, const char* from, const std::string& bytes, std::string& out, int& error) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        error = errno;
        return false;
    }
    return converted_whole(cd, bytes, out, error);
}

}  // namespace

// Converted there and back: a mapping that does not come back to the same
// character is a look-alike's.
bool cp932_from_utf8(const char* p, std::size_t size, std::string& out, int& error) {
    error = 0;
    std::string character(p, size), bytes, back;
    if (!through("CP932", "UTF-8", character, bytes, error)) return false;
    if (!through("UTF-8", "CP932", bytes, back, error) || back != character) return false;
    out += bytes;
    return true;
}

#endif

}  // namespace texts
