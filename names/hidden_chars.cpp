/*
 * Searches the ordered table, stopping at the first range above the code.
 */
#include "hidden_chars.hpp"

namespace names {

bool is_hidden_code(char32_t c) {
    for (const CodeRange& r : hidden_ranges) {
        if (c < r.first) return false;
        if (c <= r.last) return true;
    }
    return false;
}

}  // namespace names
