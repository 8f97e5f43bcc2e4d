#include "cp932_utf8.hpp"

#include <cerrno>

#ifdef _WIN32
#include <windows.h>

#include "../names/utf8.hpp"
#else
#include <iconv.h>
#endif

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

bool utf8_from_cp932(const char* bytes, std::size_t len, Utf8Sink put, void* to, int& error) {
    iconv_t cd = iconv_open("UTF-8", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        error = errno;
        return false;
    }
    char* in = const_cast<char*>(bytes);  // iconv's interface; it only reads
    std::size_t left = len;
    char block[1024];
    bool ok = true;
    while (left > 0) {
        char* at = block;
        std::size_t room = sizeof block;
        std::size_t done = iconv(cd, &in, &left, &at, &room);
        put(block, static_cast<std::size_t>(at - block), to);
        if (done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
        // An invalid sequence, or one cut off by the end of the name.
        if (errno != EILSEQ && errno != EINVAL) {
            error = errno;
            ok = false;
            break;
        }
        put(replacement, sizeof replacement - 1, to);
        ++in;
        --left;
    }
    if (iconv_close(cd) != 0 && ok) {
        error = errno;
        ok = false;
    }
    return ok;
}

#endif

}  // namespace texts
