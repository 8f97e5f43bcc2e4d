// The reduction to 16 bits: plain TPDF dither from a generator of romfix's
// own with a fixed seed, no error feedback, so the same samples always give
// the same bytes on every build.
#pragma once
#include <cstdint>

namespace romfix {

class Dither {
public:
    Dither() = default;  // every clip starts from the same seed

    // v in units of one 16-bit step, within the range minus one step each
    // side, plus a triangular dither of -1 to +1 steps, rounded to nearest.
    std::int16_t reduce(double v);

private:
    // Marsaglia's xorshift32: any nonzero seed, period 2^32 - 1.
    std::uint32_t next();
    double uniform();  // 0 <= u < 1, in steps of 2^-24

    std::uint32_t state_ = 0x2545F491u;
};

}  // namespace romfix
