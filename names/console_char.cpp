/*
 * Turns one classified character of a name into printable bytes in the caller's buffer, adding no
 * NUL at the end. The coding is looked at before the character's kind, so under
 * NameCoding::escaped the kind decides only for ASCII bytes.
 */
#include "console_char.hpp"

#include <cstdio>
#include <cstring>

namespace names {

namespace {

// A number in its visible form: at most "<U+10FFFF>".
std::size_t put_code(char* out, const char* format, unsigned code) {
    char text[16];
    int n = std::snprintf(text, sizeof text, format, code);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof text) return 0;
    std::memcpy(out, text, static_cast<std::size_t>(n));
    return static_cast<std::size_t>(n);
}

}  // namespace

std::size_t console_char(const char* p, NameChar c, NameCoding coding, char* out) {
    auto first = static_cast<unsigned char>(*p);
    if (coding == NameCoding::escaped && first >= 0x80) {
        std::size_t n = 0;
        // Four bytes at six characters each, such as <0xF0>, fill the 24 bytes of console_char_max
        // exactly.
        for (unsigned k = 0; k < c.size; ++k) n += put_code(out + n, "<0x%02X>", static_cast<unsigned char>(p[k]));
        return n;
    }
    switch (c.kind) {
        case CharKind::control:
        case CharKind::invalid: return put_code(out, "<0x%02X>", first);
        case CharKind::hidden: return put_code(out, "<U+%04X>", static_cast<unsigned>(c.code));
        case CharKind::plain: break;
    }
    std::memcpy(out, p, c.size);
    return c.size;
}

}  // namespace names
