// The passes over a block of float samples that every step takes: plain
// loops the compiler turns into vector code.
#pragma once
#include <cstddef>

namespace romfix {

// Infinities and NaNs become silence, which keeps the peak and the filter
// finite. One test on the block's sum finds them, as any infinity or NaN
// makes the sum one; so does an overflow of the sum, rarely, and costs only
// the sample-by-sample pass.
void keep_finite(float* samples, std::size_t n);

// The largest magnitude of the finite samples.
float block_peak(const float* samples, std::size_t n);

// Both: the samples made finite, and their peak, in one pass where they were.
float finite_peak(float* samples, std::size_t n);

}  // namespace romfix
