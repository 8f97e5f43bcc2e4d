// A clip's place in the image and its samples, at the image's width.
#pragma once
#include <cstdint>

namespace rom2wav {

// Sample i of the clip as stored, offset binary, the lost low bits zero.
std::uint16_t clip_sample(std::uint32_t i);

// The span between a clip's extremes as stored, in percent of the full scale at
// the image's width, rounded.
unsigned level_percent(std::uint16_t low, std::uint16_t high);

// Whether the level tells the clip apart: wav2rom stretches every clip to full
// scale, so a level of 100 % says nothing.
bool below_full_scale(std::uint16_t low, std::uint16_t high);

}  // namespace rom2wav
