#include "clip.hpp"

#include "../image/bytes.hpp"
#include "../image/pair.hpp"
#include "state.hpp"

std::uint16_t clip_sample(std::uint32_t i) {
    // check_clip() has kept every offset below inside the image.
    if (cnv_bits == 16) return le16(hex_buf + hex_ad + 2 * i);
    if (cnv_bits == 8) return static_cast<std::uint16_t>(hex_buf[hex_ad + i] << 8);
    const std::uint8_t* pair = hex_buf + hex_ad + i / 2 * pair_bytes;
    return i % 2 == 0 ? pair_even(pair) : pair_odd(pair);
}

// Full scale at the image's width, whose dropped low bits are zero in every sample.
unsigned level_percent(std::uint16_t low, std::uint16_t high) {
    unsigned full = static_cast<std::uint16_t>(0xFFFFu << (16 - cnv_bits));
    return ((high - low) * 100u + full / 2) / full;
}
