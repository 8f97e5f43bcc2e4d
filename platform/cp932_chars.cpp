/*
 * Decodes by direct indexing, one byte into the single table or two into a row of pairs, and
 * encodes by binary search, which needs its tables ascending by code point. Writing tries the
 * exact table first, then the look-alikes, then the dropped range.
 */
#include "cp932_chars.hpp"

#include <algorithm>

#include "cp932_table.hpp"

namespace platform {

bool cp932_decoded(const char* bytes, std::size_t left, char32_t& code, std::size_t& size) {
    auto first = static_cast<unsigned char>(bytes[0]);
    size = 1;
    if (cp932_single[first] != cp932_none) {
        code = cp932_single[first];
        return true;
    }
    unsigned row = cp932_lead_row[first];
    // Row 0 means the byte leads no pair, so real rows count from 1.
    if (row == 0 || left < 2) return false;
    unsigned second = static_cast<unsigned char>(bytes[1]);
    if (second < cp932_first_trail || second - cp932_first_trail >= cp932_trail_count) return false;
    char16_t pair = cp932_pairs[row - 1][second - cp932_first_trail];
    if (pair == cp932_none) return false;
    code = pair;
    size = 2;
    return true;
}

namespace {

bool found(const Cp932Encoding* table, std::size_t count, char32_t code, char* out, std::size_t& size) {
    if (code > 0xFFFF) return false;
    const Cp932Encoding* end = table + count;
    const Cp932Encoding* at =
        std::lower_bound(table, end, code, [](const Cp932Encoding& e, char32_t c) { return e.code < c; });
    if (at == end || at->code != code) return false;
    // Above 0xFF the value is a pair, stored lead byte first: 0x82A0 goes out as 0x82, 0xA0.
    size = at->bytes > 0xFF ? 2 : 1;
    if (size == 2) *out++ = static_cast<char>(at->bytes >> 8);
    *out = static_cast<char>(at->bytes & 0xFF);
    return true;
}

}  // namespace

bool cp932_encoded(char32_t code, char* out, std::size_t& size) {
    return found(cp932_encodings, cp932_encoding_count, code, out, size);
}

bool cp932_written(char32_t code, char* out, std::size_t& size) {
    if (cp932_encoded(code, out, size) || found(cp932_look_alikes, cp932_look_alike_count, code, out, size)) {
        return true;
    }
    // Failed searches leave size unset, so it is zeroed here for both results.
    size = 0;
    return code >= cp932_dropped_first && code <= cp932_dropped_last;
}

}  // namespace platform
