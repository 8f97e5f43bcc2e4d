/*
 * Decodes, checks and writes UTF-8. utf8_size() is the strict decoder under both utf8_step() and
 * utf8_text(): the first turns its 0 into a step of one byte, the second into a refusal.
 * utf8_begun() shares its lead-byte ranges but judges a sequence cut short, and utf8_bytes()
 * encodes.
 */
#include "utf8.hpp"

namespace names {

namespace {

// The continuation bytes a UTF-8 lead byte announces, or -1 for a byte no
// sequence starts with.
int utf8_continuations(unsigned char lead) {
    // 0xC0 and 0xC1 could start only overlong ASCII, and 0xF5 on only codes past U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) return 1;
    if (lead >= 0xE0 && lead <= 0xEF) return 2;
    if (lead >= 0xF0 && lead <= 0xF4) return 3;
    return -1;
}

}  // namespace

unsigned utf8_size(const unsigned char* p, std::size_t left, char32_t& code) {
    if (p[0] < 0x80) {
        code = p[0];
        return 1;
    }
    int more = utf8_continuations(p[0]);
    // Keeps the loop below from reading past the input.
    if (more < 0 || left <= static_cast<std::size_t>(more)) return 0;
    // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07. For E3 81 82 the value goes 0x3,
    // 0xC1, 0x3042.
    char32_t value = p[0] & (0x3Fu >> more);
    for (int i = 1; i <= more; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        value = value << 6 | (p[i] & 0x3Fu);
    }
    // The least code each length may carry: anything below has a shorter form.
    constexpr char32_t least[] = {0, 0x80, 0x800, 0x10000};
    // E0 80 AF decodes to 0x2F, below 0x800, and is refused; code stays untouched on failure.
    if (value < least[more] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    code = value;
    return static_cast<unsigned>(more) + 1;
}

bool utf8_begun(const unsigned char* p, std::size_t left) {
    int more = utf8_continuations(p[0]);
    // E3 81 alone passes; with a third byte there it is no longer cut short, valid or not.
    if (more < 0 || left > static_cast<std::size_t>(more)) return false;
    for (std::size_t i = 1; i < left; ++i) {
        if ((p[i] & 0xC0) != 0x80) return false;
    }
    return true;
}

unsigned utf8_step(const char* p, std::size_t left) {
    char32_t code = 0;
    unsigned size = utf8_size(reinterpret_cast<const unsigned char*>(p), left, code);
    // Never 0, so a walk over broken bytes still ends.
    return size ? size : 1;
}

bool utf8_text(const char* p, std::size_t n) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n;) {
        char32_t code;
        unsigned size = utf8_size(bytes + i, n - i, code);
        if (size == 0) return false;
        i += size;
    }
    return true;
}

unsigned utf8_bytes(char32_t c, char* out) {
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        // The shift binds before the or: U+00E9 gives C3 A9.
        out[0] = static_cast<char>(0xC0 | c >> 6);
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = static_cast<char>(0xE0 | c >> 12);
        out[1] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | c >> 18);
    out[1] = static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out[2] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

}  // namespace names
