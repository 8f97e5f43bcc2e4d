// Sine tones for the clips the tests write.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One sine of a tone: its frequency and its peak, 1 being full scale.
struct Partial {
    double hz;
    double level;
};

// The sine of hz at the frame, at the rate: from -1 to 1.
double sine(double hz, std::uint32_t rate, std::uint32_t frame);

// frames frames of the partials' sum, rounded to 16 bits (full scale 32767),
// each frame's sample on every channel.
std::vector<std::int16_t> tone_samples(std::uint32_t rate, std::size_t frames,
                                       const std::vector<Partial>& partials, std::uint16_t channels = 1);

// The same as a 16-bit PCM WAV file.
std::string tone_wav(std::uint32_t rate, std::uint16_t channels, std::size_t frames,
                     const std::vector<Partial>& partials);
