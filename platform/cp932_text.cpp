/*
 * Converts a whole name in one pass each way: every step decodes one character, appends its other
 * form and advances by the bytes it took. The first character refused ends the call with false,
 * and out then holds what was converted before it, so its text counts only after true.
 */
#include "cp932_text.hpp"

#include "../names/utf8.hpp"
#include "cp932_chars.hpp"

namespace platform {

bool utf8_text_from_cp932(const char* text, std::size_t len, std::string& out) {
    out.clear();
    for (std::size_t k = 0; k < len;) {
        char32_t code = 0;
        std::size_t size = 1;
        if (!cp932_decoded(text + k, len - k, code, size)) return false;
        names::put_utf8(out, code);
        k += size;
    }
    return true;
}

bool cp932_text_from_utf8(const char* text, std::size_t len, std::string& out) {
    out.clear();
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    for (std::size_t k = 0; k < len;) {
        char32_t code = 0;
        unsigned size = names::utf8_size(p + k, len - k, code);
        char bytes[2];
        std::size_t made = 0;
        if (size == 0 || !cp932_written(code, bytes, made)) return false;
        out.append(bytes, made);
        k += size;
    }
    return true;
}

}  // namespace platform
