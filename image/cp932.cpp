/*
 * Sizes a character by two range tests; a lead byte cut off by the end or followed by 0x7F counts
 * as one byte.
 */
#include "cp932.hpp"

bool cp932_lead_byte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

bool cp932_second_byte(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

unsigned cp932_char_bytes(const char* p, unsigned left) {
    auto first = static_cast<unsigned char>(p[0]);
    if (left >= 2 && cp932_lead_byte(first) && cp932_second_byte(static_cast<unsigned char>(p[1]))) {
        return 2;
    }
    return 1;
}
