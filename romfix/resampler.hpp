// libsoxr at high quality with its passband widened, in the phase asked, one
// channel of float samples, from the clip's rate to exactly the rate asked.
#pragma once
#include <cstddef>
#include <cstdint>

#include <soxr.h>

#include "phase.hpp"

namespace romfix {

// Where the resampled samples go, block by block.
class SampleSink {
public:
    virtual void take(const float* samples, std::size_t n) = 0;

protected:
    ~SampleSink() = default;
};

// The filter's band, in parts of the lower of the two Nyquist frequencies:
// flat to passband_end, at least 100 dB down from stopband_begin on, so that
// nothing above the output's Nyquist folds back into the band.
constexpr double passband_end = 0.96;
constexpr double stopband_begin = 1.0;

class Resampler {
public:
    // Fails the clip with libsoxr's reason when it refuses the rates.
    // Output past most samples fails it too, as soon as it is made.
    Resampler(std::uint32_t from, std::uint32_t to, std::uint64_t most, Phase phase);
    ~Resampler();
    Resampler(const Resampler&) = delete;
    Resampler& operator=(const Resampler&) = delete;

    // Gives sink what n input samples make; n = 0 flushes the filter at the end.
    void feed(const float* in, std::size_t n, SampleSink& sink);

private:
    soxr_t soxr_;
    std::uint64_t most_;
    std::uint64_t made_ = 0;
};

}  // namespace romfix
