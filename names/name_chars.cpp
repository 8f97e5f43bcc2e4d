#include "name_chars.hpp"

#include <cstring>

#include "cp932.hpp"
#include "hidden_chars.hpp"
#include "utf8.hpp"

namespace names {

bool is_control_byte(unsigned char c) { return c < 0x20 || c == 0x7F; }

#ifdef _WIN32
namespace {

// Whether a name that is valid UTF-8 holds a character that UTF-8 hides.
bool hides_in_utf8(const char* name, std::size_t len) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(name);
    for (std::size_t i = 0; i < len;) {
        char32_t code = 0;
        i += utf8_size(bytes + i, len - i, code);
        if (is_hidden_code(code)) return true;
    }
    return false;
}
}  // namespace
#endif

bool name_in_utf8(const char* name, std::size_t len) {
#ifdef _WIN32
    // A console set to UTF-8 would hide such a character, where code page 932
    // shows its bytes as other characters: read so, the name shows it.
    return utf8_text(name, len) && hides_in_utf8(name, len);
#else
    // A name valid in neither is shown as UTF-8, the terminal's encoding here:
    // every byte of it that is no UTF-8 character then shows as its number.
    return utf8_text(name, len) || !cp932_text(name, len);
#endif
}

NameChar name_char(const char* p, std::size_t left, bool utf8) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(p);
    if (is_control_byte(bytes[0])) return {1, CharKind::control, bytes[0]};
    if (!utf8) {
        unsigned size = cp932_size(bytes, left);
        return {size ? size : 1, size ? CharKind::plain : CharKind::invalid, bytes[0]};
    }
    char32_t code = 0;
    unsigned size = utf8_size(bytes, left, code);
    if (size == 0) return {1, CharKind::invalid, bytes[0]};
    return {size, is_hidden_code(code) ? CharKind::hidden : CharKind::plain, code};
}

bool name_printable(const char* name) {
    std::size_t len = std::strlen(name);
    bool utf8 = name_in_utf8(name, len);
    for (std::size_t i = 0; i < len;) {
        NameChar c = name_char(name + i, len - i, utf8);
        if (c.kind != CharKind::plain) return false;
        i += c.size;
    }
    return true;
}

}  // namespace names
