/*
 * Sums sines into 16-bit samples, frame by frame, and tone_wav wraps the result as a WAV file
 * through wav16.
 */
#include "tones.hpp"

#include <cmath>

#include "wav_writer.hpp"

double sine(double hz, std::uint32_t rate, std::uint32_t frame) { return std::sin(2 * M_PI * hz * frame / rate); }

std::vector<std::int16_t> tone_samples(std::uint32_t rate, std::size_t frames,
                                       const std::vector<Partial>& partials, std::uint16_t channels) {
    std::vector<std::int16_t> samples;
    for (std::size_t f = 0; f < frames; ++f) {
        double v = 0;
        for (const Partial& p : partials) v += p.level * sine(p.hz, rate, static_cast<std::uint32_t>(f));
        // At a summed level of 0.5 the peak is 16384 (16383.5 rounded away from zero); levels
        // adding up to more than 1 can leave the 16-bit range.
        auto s = static_cast<std::int16_t>(std::lround(v * 32767));
        for (std::uint16_t c = 0; c < channels; ++c) samples.push_back(s);
    }
    return samples;
}

std::string tone_wav(std::uint32_t rate, std::uint16_t channels, std::size_t frames,
                     const std::vector<Partial>& partials) {
    return wav16(rate, channels, tone_samples(rate, frames, partials, channels));
}
