#include "sample_blocks.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace romfix {

namespace {

// Eight sums side by side, which the compiler may keep in vector registers:
// one sum in order could not be split.
constexpr std::size_t lanes = 8;

float block_sum(const float* samples, std::size_t n) {
    float part[lanes] = {};
    std::size_t k = 0;
    for (; k + lanes <= n; k += lanes) {
        for (std::size_t j = 0; j < lanes; ++j) part[j] += samples[k + j];
    }
    for (; k < n; ++k) part[0] += samples[k];
    float sum = 0.0f;
    for (float p : part) sum += p;
    return sum;
}

// A finite float's magnitude orders as its bits without the sign do: an
// integer maximum, which vectorises where a float one (NaN rules and all)
// does not.
std::int32_t magnitude_bits(float v) {
    std::int32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits & 0x7FFFFFFF;
}

float of_bits(std::int32_t bits) {
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

}  // namespace

void keep_finite(float* samples, std::size_t n) {
    if (std::isfinite(block_sum(samples, n))) return;
    for (std::size_t k = 0; k < n; ++k) {
        if (!std::isfinite(samples[k])) samples[k] = 0.0f;
    }
}

float block_peak(const float* samples, std::size_t n) {
    std::int32_t most = 0;
    for (std::size_t k = 0; k < n; ++k) most = std::max(most, magnitude_bits(samples[k]));
    return of_bits(most);
}

float finite_peak(float* samples, std::size_t n) {
    float part[lanes] = {};
    std::int32_t most[lanes] = {};
    std::size_t k = 0;
    for (; k + lanes <= n; k += lanes) {
        for (std::size_t j = 0; j < lanes; ++j) {
            part[j] += samples[k + j];
            most[j] = std::max(most[j], magnitude_bits(samples[k + j]));
        }
    }
    for (; k < n; ++k) {
        part[0] += samples[k];
        most[0] = std::max(most[0], magnitude_bits(samples[k]));
    }
    float sum = 0.0f;
    for (float p : part) sum += p;
    if (!std::isfinite(sum)) {
        keep_finite(samples, n);
        return block_peak(samples, n);
    }
    return of_bits(*std::max_element(most, most + lanes));
}

}  // namespace romfix
