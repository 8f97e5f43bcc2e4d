/*
 * Maps path bytes to valid UTF-8 and back, one character at a time. Encoding copies ordinary UTF-8
 * and escapes the rest bytewise; decoding turns each escape into its byte and copies the rest.
 * Both end their output with a NUL that the returned length leaves out.
 */
#include "path_coding.hpp"

#include "../names/utf8.hpp"

namespace platform {

namespace {

constexpr char32_t escape_first = 0xF700;
constexpr char32_t escape_last = 0xF7FF;

bool escape(char32_t code) { return code >= escape_first && code <= escape_last; }

// U+F700 + b in UTF-8: EF, 9C + b / 64, 80 + b % 64.
std::size_t put_escaped(unsigned char b, char* out) {
    // Byte 0x83 gives EF 9E 83, which is U+F783.
    out[0] = static_cast<char>(0xEF);
    out[1] = static_cast<char>(0x9C + (b >> 6));
    out[2] = static_cast<char>(0x80 + (b & 0x3F));
    return 3;
}

}  // namespace

std::size_t encoded_path(const char* path, std::size_t len, char* out) {
    const auto* p = reinterpret_cast<const unsigned char*>(path);
    std::size_t made = 0;
    for (std::size_t k = 0; k < len;) {
        char32_t code = 0;
        unsigned size = names::utf8_size(p + k, len - k, code);
        if (size != 0 && !escape(code)) {
            for (unsigned i = 0; i < size; ++i) out[made++] = path[k + i];
            k += size;
            continue;
        }
        // Size 0 means one byte that starts no character; otherwise a real U+F7xx has its three
        // bytes escaped, making nine.
        for (unsigned i = 0; i < (size ? size : 1); ++i) made += put_escaped(p[k + i], out + made);
        k += size ? size : 1;
    }
    out[made] = '\0';
    return made;
}

std::size_t decoded_path(const char* code, char* out) {
    const auto* p = reinterpret_cast<const unsigned char*>(code);
    std::size_t made = 0;
    for (std::size_t k = 0; p[k];) {
        char32_t c = 0;
        // Counting stops at the NUL, so utf8_size is never offered bytes beyond the text's end.
        std::size_t left = 0;
        while (left < names::utf8_max && p[k + left]) ++left;
        unsigned size = names::utf8_size(p + k, left, c);
        if (size == 3 && escape(c)) {
            // Three bytes read make one written, so made never passes k and decoding in place
            // overwrites only what was already read.
            out[made++] = static_cast<char>(c - escape_first);
            k += 3;
            continue;
        }
        for (unsigned i = 0; i < (size ? size : 1); ++i) out[made++] = code[k + i];
        k += size ? size : 1;
    }
    out[made] = '\0';
    return made;
}

}  // namespace platform
