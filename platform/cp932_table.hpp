// Code page 932 as glibc's iconv reads and writes it, made once from it by
// platform/make_cp932_table (cp932_table.cpp is generated; a test proves it
// against iconv exhaustively). For a platform whose C library has no CP932.
#pragma once
#include <cstddef>

namespace platform {

// U+FFFF stands for "no character" in both decoding tables: code page 932 has none there.
constexpr char16_t cp932_none = 0xFFFF;

// Each byte's character when it stands alone, or cp932_none (a lead byte, or none at all).
extern const char16_t cp932_single[256];

// Each lead byte's row in cp932_pairs, plus one; 0 for a byte that leads no pair.
extern const unsigned char cp932_lead_row[256];

constexpr std::size_t cp932_lead_count = 55;
constexpr unsigned cp932_first_trail = 0x40;
constexpr std::size_t cp932_trail_count = 189;

// A pair's character by its lead's row and its second byte less cp932_first_trail.
extern const char16_t cp932_pairs[cp932_lead_count][cp932_trail_count];

// A code point and the bytes iconv writes for it (a pair as lead * 256 + second
// byte), only where they decode back to that very code point; sorted by it.
struct Cp932Encoding {
    char16_t code;
    unsigned short bytes;
};
constexpr std::size_t cp932_encoding_count = 9397;
extern const Cp932Encoding cp932_encodings[cp932_encoding_count];

// The code points iconv writes as the bytes of another (U+00A5 as 0x5C, the
// backslash), sorted; and the range it writes as nothing at all (the tags).
constexpr std::size_t cp932_look_alike_count = 9;
extern const Cp932Encoding cp932_look_alikes[cp932_look_alike_count];
constexpr char32_t cp932_dropped_first = 0xE0000;
constexpr char32_t cp932_dropped_last = 0xE007F;

}  // namespace platform
