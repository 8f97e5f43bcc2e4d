#include "dither.hpp"

#include <algorithm>
#include <array>

namespace romfix {

namespace {

// Each lane's stretch of the sequence, two draws a sample.
constexpr std::size_t lanes = 8;
constexpr std::size_t lane_samples = Dither::block / lanes;
constexpr std::size_t lane_draws = 2 * lane_samples;

constexpr std::uint32_t step(std::uint32_t x) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}

// The generator is linear over the bits: n steps are a 32 x 32 bit matrix,
// column k the state that bit k alone becomes.
using Jump = std::array<std::uint32_t, 32>;

constexpr std::uint32_t apply(const Jump& jump, std::uint32_t x) {
    std::uint32_t y = 0;
    for (unsigned k = 0; k < 32; ++k) y ^= jump[k] & (0u - ((x >> k) & 1u));
    return y;
}

constexpr Jump lane_jump() {
    Jump jump{};
    for (unsigned k = 0; k < 32; ++k) {
        std::uint32_t x = 1u << k;
        for (std::size_t n = 0; n < lane_draws; ++n) x = step(x);
        jump[k] = x;
    }
    return jump;
}

// From one lane's start to the next's: made once, when romfix is compiled.
constexpr Jump next_lane = lane_jump();

}  // namespace

// Lane j gives samples j * lane_samples onwards from the state the one
// sequence has there, so the samples come as one generator drawing twice a
// sample would give them; the lanes run side by side, in vectors, where
// one generator waits on each draw, and each lane's t-th sample is kept at
// t * lanes + j. The next block starts a lane past the last.
void Dither::refill() {
    std::uint32_t x[lanes];
    x[0] = state_;
    for (std::size_t j = 1; j < lanes; ++j) x[j] = apply(next_lane, x[j - 1]);
    state_ = apply(next_lane, x[lanes - 1]);
    for (std::size_t t = 0; t < lane_samples; ++t) {
        for (std::size_t j = 0; j < lanes; ++j) {
            std::uint32_t first = step(x[j]);
            x[j] = step(first);
            auto sum = static_cast<std::int32_t>((first >> 8) + (x[j] >> 8)) - 0x1000000;
            tpdf_[t * lanes + j] = static_cast<float>(sum) * (1.0f / 16777216.0f);
        }
    }
    taken_ = 0;
}

// The clamp comes first, which gives the same as after the floor, its
// bounds being whole; within them the floor is the truncation, less one
// where that rounded up. Plain operations, where floor() may be a call.
void Dither::reduce(const float* samples, double scale, std::size_t n, std::int16_t* out) {
    while (n > 0) {
        if (taken_ == block) refill();
        std::size_t m = std::min(n, block - taken_);
        for (std::size_t k = 0; k < m; ++k) {
            std::size_t at = taken_ + k;
            double v = samples[k] * scale;
            double x = v + tpdf_[at % lane_samples * lanes + at / lane_samples] + 0.5;
            x = x < -32768.0 ? -32768.0 : x;
            x = x > 32767.0 ? 32767.0 : x;
            std::int32_t q = static_cast<std::int32_t>(x);
            q -= static_cast<double>(q) > x;
            out[k] = static_cast<std::int16_t>(q);
        }
        taken_ += m;
        samples += m;
        out += m;
        n -= m;
    }
}

}  // namespace romfix
