// Group averaging and the stretch of a clip's level range to the full scale.
#pragma once
#include <cstdint>

// Sum of the next matome input samples (at most 200 x 65535: no overflow).
std::uint32_t group_sum();

// First pass: the clip's smallest and largest truncated group averages into min and max.
void data_minmax();

// The rounded group average a stretched from min..max onto 0..65535.
std::uint16_t scaled(std::uint32_t a);
