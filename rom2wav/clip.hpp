// A clip's place in the image and its samples, at the image's width.
#pragma once
#include <cstdint>

// The bytes the current line's clip takes at the image's width.
std::uint64_t clip_bytes();

// Stops the run unless the current line's clip can be cut from the image.
void check_clip();

// Sample i of the clip as stored, offset binary, the lost low bits zero.
std::uint16_t clip_sample(std::uint32_t i);
