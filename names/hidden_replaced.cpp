/*
 * Copies a name character by character, its encoding chosen once for the whole name; a hidden
 * character of three bytes shrinks to one.
 */
#include "hidden_replaced.hpp"

#include "name_chars.hpp"

namespace names {

std::string hidden_replaced(const char* name, std::size_t len, char with) {
    bool utf8 = name_in_utf8(name, len);
    std::string out;
    for (std::size_t i = 0; i < len;) {
        NameChar c = name_char(name + i, len - i, utf8);
        if (c.kind == CharKind::hidden) {
            out += with;
        } else {
            out.append(name + i, c.size);
        }
        i += c.size;
    }
    return out;
}

}  // namespace names
