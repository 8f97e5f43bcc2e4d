#include "clip.hpp"

#include "../image/bytes.hpp"
#include "../image/pair.hpp"
#include "state.hpp"

std::uint16_t clip_sample(std::uint32_t i) {
    // check_clip() has kept every offset below inside the image.
    if (image_bits == 16) return le16(image_buf + clip_at + 2 * i);
    if (image_bits == 8) return static_cast<std::uint16_t>(image_buf[clip_at + i] << 8);
    const std::uint8_t* pair = image_buf + clip_at + i / 2 * pair_bytes;
    return i % 2 == 0 ? pair_even(pair) : pair_odd(pair);
}

// Full scale at the image's width, whose dropped low bits are zero in every sample.
unsigned level_percent(std::uint16_t low, std::uint16_t high) {
    unsigned full = static_cast<std::uint16_t>(0xFFFFu << (16 - image_bits));
    return ((high - low) * 100u + full / 2) / full;
}

bool below_full_scale(std::uint16_t low, std::uint16_t high) { return level_percent(low, high) < 100; }
