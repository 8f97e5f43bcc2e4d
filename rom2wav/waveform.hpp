// Each clip's waveform and extremes for the page, taken from its WAV samples.
#pragma once
#include <cstdint>

namespace rom2wav {

// Starts the page's record of the current line's clip (wave_clip), written to out_fname.
void start_waveform();

// Takes the next n samples of the clip, as the WAV file holds them (signed,
// 16-bit little-endian).
void add_to_waveform(const std::uint8_t* samples, std::uint32_t n);

// Closes the clip's last column and keeps the clip for the page.
void end_waveform();

}  // namespace rom2wav
