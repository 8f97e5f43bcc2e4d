/*
 * Sorts bytes by the ranges of code page 932, with cp932_size as the one test behind both the walk
 * and the validity check. These differ on a byte that starts no character: cp932_step passes over
 * it, cp932_text fails.
 */
#include "cp932.hpp"

namespace names {

namespace {

// A byte that starts a two-byte character, and one that can end it.
bool cp932_lead_byte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

bool cp932_second_byte(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

}  // namespace

unsigned cp932_size(const unsigned char* p, std::size_t left) {
    unsigned char first = p[0];
    if (first < 0x80 || (first >= 0xA1 && first <= 0xDF)) return 1;
    // left is tested before p[1] is read, so a lead byte at the very end gives 0.
    if (left >= 2 && cp932_lead_byte(first) && cp932_second_byte(p[1])) return 2;
    return 0;
}

unsigned cp932_step(const char* p, std::size_t left) {
    unsigned size = cp932_size(reinterpret_cast<const unsigned char*>(p), left);
    return size ? size : 1;
}

bool cp932_text(const char* p, std::size_t n) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n;) {
        unsigned size = cp932_size(bytes + i, n - i);
        if (size == 0) return false;
        i += size;
    }
    return true;
}

}  // namespace names
