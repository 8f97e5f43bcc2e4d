// A clip's place in the image and its samples, at the image's width.
#pragma once
#include <cstdint>

// The widths an image can have, as P3 gives them.
constexpr std::uint16_t clip_widths[] = {8, 12, 16};
constexpr unsigned clip_width_count = sizeof clip_widths / sizeof clip_widths[0];

// Bytes of the current line's clip at the width; 64 bits, so that a count near
// 2^32 cannot wrap back inside the image.
std::uint64_t clip_bytes(std::uint16_t bits);

// Sample i of the clip as stored, offset binary, the lost low bits zero.
std::uint16_t clip_sample(std::uint32_t i);
