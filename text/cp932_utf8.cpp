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
bool utf8_from_cp932(const std::string& bytes, std::string& out, int& error) {
    for (std::size_t k = 0; k < bytes.size();) {
        int len = IsDBCSLeadByteEx(cp932, static_cast<BYTE>(bytes[k])) && k + 1 < bytes.size() ? 2 : 1;
        wchar_t w[2];
        int got = MultiByteToWideChar(cp932, MB_ERR_INVALID_CHARS, bytes.data() + k, len, w, 2);
        if (got == 0) {
            DWORD err = GetLastError();
            if (err != ERROR_NO_UNICODE_TRANSLATION) {
                error = static_cast<int>(err);
                return false;
            }
            out += replacement;
            ++k;
            continue;
        }
        // Code page 932 maps into the Basic Multilingual Plane only: no surrogates.
        for (int i = 0; i < got; ++i) names::put_utf8(out, static_cast<char32_t>(w[i]));
        k += static_cast<std::size_t>(len);
    }
    return true;
}

#else

}  // namespace

bool utf8_from_cp932(const std::string& bytes, std::string& out, int& error) {
    iconv_t cd = iconv_open("UTF-8", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        error = errno;
        return false;
    }
    char* in = const_cast<char*>(bytes.data());  // iconv's interface; it only reads
    std::size_t left = bytes.size();
    char block[1024];
    bool ok = true;
    while (left > 0) {
        char* to = block;
        std::size_t room = sizeof block;
        std::size_t done = iconv(cd, &in, &left, &to, &room);
        out.append(block, static_cast<std::size_t>(to - block));
        if (done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
        // An invalid sequence, or one cut off by the end of the name.
        if (errno != EILSEQ && errno != EINVAL) {
            error = errno;
            ok = false;
            break;
        }
        out += replacement;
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
