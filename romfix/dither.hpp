// The reduction to 16 bits: plain TPDF dither from a generator of romfix's
// own with a fixed seed, no error feedback, so the same samples always give
// the same bytes on every build.
#pragma once
#include <cstddef>
#include <cstdint>

namespace romfix {

class Dither {
public:
    Dither() = default;  // every clip starts from the same seed

    // Each of n samples, v = samples[k] * scale in units of one 16-bit step,
    // within the range minus one step each side, plus a triangular dither of
    // -1 to +1 steps, rounded to nearest into out[k]: the plain formula is
    //   min(max(floor(v + (u1 + u2 - 1.0) + 0.5), -32768), 32767)
    // in doubles, u1 and u2 being the generator's next two draws (their top
    // 24 bits) as fractions of 2^24.
    void reduce(const float* samples, double scale, std::size_t n, std::int16_t* out);

    // So many samples' dither is made at once, in lanes, each lane a stretch
    // of the one sequence.
    static constexpr std::size_t block = 4096;

private:
    void refill();

    // Marsaglia's xorshift32: any nonzero seed, period 2^32 - 1.
    std::uint32_t state_ = 0x2545F491u;
    // u1 + u2 - 1.0 of each sample, exactly: a multiple of 2^-24 below 1 in
    // magnitude, which a float holds.
    float tpdf_[block];
    std::size_t taken_ = block;
};

}  // namespace romfix
