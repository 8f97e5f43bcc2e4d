// libsoxr at high quality with linear phase, one channel of float samples,
// from the clip's rate to exactly the rate asked.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include <soxr.h>

namespace romfix {

class Resampler {
public:
    // Fails the clip with libsoxr's reason when it refuses the rates.
    // Output past most samples fails it too, as soon as it is made.
    Resampler(std::uint32_t from, std::uint32_t to, std::size_t most);
    ~Resampler();
    Resampler(const Resampler&) = delete;
    Resampler& operator=(const Resampler&) = delete;

    // Appends what n input samples give to out; n = 0 flushes the filter at the end.
    void feed(const float* in, std::size_t n, std::vector<float>& out);

private:
    soxr_t soxr_;
    std::size_t most_;
};

}  // namespace romfix
