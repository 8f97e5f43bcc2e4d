#include "clip.hpp"

#include "../wav/bytes.hpp"
#include "state.hpp"

std::uint16_t clip_sample(std::uint32_t i) {
    // check_clip() has kept every offset below inside the image.
    if (cnv_bits == 16) return le16(hex_buf + hex_ad + 2 * i);
    if (cnv_bits == 8) return static_cast<std::uint16_t>(hex_buf[hex_ad + i] << 8);
    // A pair's middle byte holds the even sample's low nibble above the odd one's.
    const std::uint8_t* p = hex_buf + hex_ad + i / 2 * 3;
    if (i % 2 == 0) return static_cast<std::uint16_t>(p[0] << 8 | (p[1] & 0xF0));
    return static_cast<std::uint16_t>(p[2] << 8 | (p[1] & 0x0F) << 4);
}

// Full scale at the image's width, whose dropped low bits are zero in every sample.
unsigned level_percent(std::uint16_t low, std::uint16_t high) {
    unsigned full = static_cast<std::uint16_t>(0xFFFFu << (16 - cnv_bits));
    return ((high - low) * 100u + full / 2) / full;
}
