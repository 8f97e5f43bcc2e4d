// The widths a sample is stored at (P5), and the bytes a clip takes at each.
#pragma once
#include <cstdint>

constexpr bool is_image_width(unsigned bits) { return bits == 8 || bits == 12 || bits == 16; }

// The same widths as a list, for a reader that tries each in turn.
constexpr std::uint16_t image_widths[] = {8, 12, 16};
constexpr unsigned image_width_count = sizeof image_widths / sizeof image_widths[0];

// 12 bits store samples in pairs of three bytes, so a clip's count is even there.
constexpr bool width_packs_pairs(unsigned bits) { return bits == 12; }

// Image bytes of a clip of samples at a width (an even count at 12 bits).
constexpr std::uint64_t clip_bytes(std::uint32_t samples, unsigned bits) {
    if (bits == 16) return std::uint64_t{samples} * 2;
    if (bits == 8) return samples;
    return std::uint64_t{samples} / 2 * 3;
}
