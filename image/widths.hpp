// The widths a sample is stored at (P5), one row each: the converter packs by
// it, rom2wav reads back and measures by it, romplan counts by it, and the
// texts that list the widths (text/make_texts) take the list from its rows.
#pragma once
#include <cstdint>

#include "bytes.hpp"
#include "pair.hpp"

namespace rules {

// A unit is what a width stores at once: one sample, or a pair of them.
struct ImageWidth {
    std::uint16_t bits;
    unsigned samples;  // samples a unit holds: 1, or 2 when samples pair up
    unsigned bytes;    // bytes a unit takes
    // Stores a unit's samples, values as the image's scale holds them.
    void (*pack)(const std::uint16_t* unit, std::uint8_t* out);
    // Sample i of the clip whose bytes start at clip, as stored, the dropped low
    // bits zero: one sample read as the clip streams, the clip never held whole.
    std::uint16_t (*unpack)(const std::uint8_t* clip, std::uint32_t i);
    std::uint16_t full;  // full scale: every bit the width keeps set
};

namespace width_rows {

inline void pack8(const std::uint16_t* unit, std::uint8_t* out) {
    out[0] = static_cast<std::uint8_t>(unit[0] >> 8);
}

inline std::uint16_t unpack8(const std::uint8_t* clip, std::uint32_t i) {
    return static_cast<std::uint16_t>(clip[i] << 8);
}

inline void pack12(const std::uint16_t* unit, std::uint8_t* out) { pack_pair(unit[0], unit[1], out); }

inline std::uint16_t unpack12(const std::uint8_t* clip, std::uint32_t i) {
    const std::uint8_t* pair = clip + i / 2 * pair_bytes;
    return i % 2 == 0 ? pair_even(pair) : pair_odd(pair);
}

// Little-endian, full resolution.
inline void pack16(const std::uint16_t* unit, std::uint8_t* out) { put_le16(out, unit[0]); }

inline std::uint16_t unpack16(const std::uint8_t* clip, std::uint32_t i) { return le16(clip + 2 * i); }

}  // namespace width_rows

// In rising order of bits, one row a line: text/make_texts and the man pages'
// build read the bits from the start of each row.
inline constexpr ImageWidth image_widths[] = {
    {8, 1, 1, width_rows::pack8, width_rows::unpack8, 0xFF00},
    {12, 2, pair_bytes, width_rows::pack12, width_rows::unpack12, 0xFFF0},
    {16, 1, 2, width_rows::pack16, width_rows::unpack16, 0xFFFF},
};
constexpr unsigned image_width_count = sizeof image_widths / sizeof image_widths[0];

// The row of that width; the first when there is none (is_image_width says).
constexpr const ImageWidth& width_of(unsigned bits) {
    for (const ImageWidth& w : image_widths) {
        if (w.bits == bits) return w;
    }
    return image_widths[0];
}

constexpr bool is_image_width(unsigned bits) {
    for (const ImageWidth& w : image_widths) {
        if (w.bits == bits) return true;
    }
    return false;
}

// A width whose samples pair up stores only whole pairs, so a clip's count is
// even there.
constexpr bool width_packs_pairs(unsigned bits) { return is_image_width(bits) && width_of(bits).samples == 2; }

// Image bytes of a clip of samples at a width (whole units: an even count where
// samples pair up).
constexpr std::uint64_t clip_bytes(std::uint32_t samples, unsigned bits) {
    return std::uint64_t{samples} / width_of(bits).samples * width_of(bits).bytes;
}

// What the code above and its users assume of every row.
constexpr bool rows_hold() {
    for (unsigned k = 0; k < image_width_count; ++k) {
        const ImageWidth& w = image_widths[k];
        // One or two samples a unit: the converter's even count and the
        // packing loops know no other.
        if (w.samples != 1 && w.samples != 2) return false;
        // A sample keeps its upper bits, 1 to 16 of them, and full scale is
        // exactly those bits.
        if (w.bits == 0 || w.bits > 16) return false;
        if (w.full != static_cast<std::uint16_t>(0xFFFFu << (16 - w.bits))) return false;
        // A unit holds its samples' bits in whole bytes, none to spare.
        if (w.bytes * 8 != w.samples * w.bits) return false;
        // Rising order: a reader that tries each width in turn, and the lists
        // that show them, go from the smallest.
        if (k > 0 && image_widths[k - 1].bits >= w.bits) return false;
    }
    return true;
}
static_assert(rows_hold(), "every width row holds what its users assume");
static_assert(image_width_count > 0, "at least one width");

}  // namespace rules
