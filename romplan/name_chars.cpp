/*
 * Splits a name into characters of code page 932 or UTF-8 and sorts each as plain, control, hidden
 * or invalid, so that a line of output can carry a visible form of a name that is not all plain.
 */
#include "name_chars.hpp"

#include <cstring>

#include "char_rules.hpp"

bool name_in_utf8(const char* name, std::size_t len) {
#ifdef _WIN32
    (void)name;
    (void)len;
    return false;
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
        // A size of 0 is given as 1, so a caller that steps by size still moves on past the bad
        // byte.
        return {size ? size : 1, size ? CharKind::plain : CharKind::invalid, bytes[0]};
    }
    char32_t code = 0;
    unsigned size = utf8_size(bytes, left, code);
    if (size == 0) return {1, CharKind::invalid, bytes[0]};
    bool hidden = is_c1_control(code) || is_format_char(code);
    return {size, hidden ? CharKind::hidden : CharKind::plain, code};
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

std::string with_visible_name(const std::string& line, const char* marker, const char* name,
                              const std::string& shown) {
    if (name_printable(name)) return line;
    std::string text = line;
    // Looking for the marker with the name avoids an earlier chance match of the name alone; a
    // line without the pair comes back unchanged.
    std::size_t at = text.find(std::string(marker) + name);
    if (at != std::string::npos) text.replace(at + std::strlen(marker), std::strlen(name), shown);
    return text;
}
