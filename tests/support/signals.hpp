// The signals of the clips the tests write: sine tones and noise.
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

// n samples of noise over the whole 16-bit range, the same for the same seed;
// from two samples on, the first is the lowest value and the middle one the
// highest, so that wav2rom's level stretch keeps them as they are.
std::vector<std::int16_t> noise16(std::size_t n, std::uint32_t seed);
