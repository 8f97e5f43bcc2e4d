/*
 * Computes test clips in memory as 16-bit samples, either a sum of sines or a seeded pseudo-random
 * run; tone_wav passes the sines on to wav16 for a file.
 */
#include "signals.hpp"

#include <cmath>

#include "wav_writer.hpp"

double sine(double hz, std::uint32_t rate, std::uint32_t frame) { return std::sin(2 * M_PI * hz * frame / rate); }

std::vector<std::int16_t> tone_samples(std::uint32_t rate, std::size_t frames,
                                       const std::vector<Partial>& partials, std::uint16_t channels) {
    std::vector<std::int16_t> samples;
    for (std::size_t f = 0; f < frames; ++f) {
        double v = 0;
        for (const Partial& p : partials) v += p.level * sine(p.hz, rate, static_cast<std::uint32_t>(f));
        // The partials' levels should add up to 1 at most: a sum of 1.5 could reach 49151, which
        // int16_t cannot hold.
        auto s = static_cast<std::int16_t>(std::lround(v * 32767));
        for (std::uint16_t c = 0; c < channels; ++c) samples.push_back(s);
    }
    return samples;
}

std::string tone_wav(std::uint32_t rate, std::uint16_t channels, std::size_t frames,
                     const std::vector<Partial>& partials) {
    return wav16(rate, channels, tone_samples(rate, frames, partials, channels));
}

std::vector<std::int16_t> noise16(std::size_t n, std::uint32_t seed) {
    std::vector<std::int16_t> s;
    for (std::size_t i = 0; i < n; ++i) {
        // Unsigned arithmetic wraps modulo 2^32, and the upper half is kept because the low bits
        // of such a generator repeat after short periods.
        seed = seed * 1103515245 + 12345;
        s.push_back(static_cast<std::int16_t>(seed >> 16));
    }
    if (n >= 2) {
        s[0] = -32768;
        s[n / 2] = 32767;
    }
    return s;
}
