// Group averaging and the stretch of a clip's level range to the full scale.
#pragma once
#include <cstdint>

#include "../state/state.hpp"

// First pass: the clip's smallest and largest truncated group averages into min and max.
void data_minmax();

// The second pass's divisors, fixed for the clip, as reciprocals taken once:
// floor(n / d) = (n * (floor(2^s / d) + 1)) >> s whenever n * d < 2^s.
// Copies, so that the packing loops' byte stores cannot alias them.
struct Scale {
    std::uint32_t half_matome;
    std::uint16_t min;
    // floor(2^32 / matome) + 1: a rounded sum is below 2^24 and matome at most 200.
    std::uint64_t per_matome;
    // floor(2^48 / (max - min + 1)) + 1: (a - min) * 65536 is below 2^32 and the
    // range at most 65536.
    std::uint64_t per_range;
};

// The reciprocals for groups of group_size samples whose truncated averages
// range over lowest..highest.
inline Scale make_scale(std::uint16_t group_size, std::uint16_t lowest, std::uint16_t highest) {
    std::uint64_t range = static_cast<std::uint32_t>(highest) - lowest + 1;
    return {group_size / 2u, lowest, (std::uint64_t{1} << 32) / group_size + 1,
            (std::uint64_t{1} << 48) / range + 1};
}

// How far a group sum's rounded average lies above min. (average - min) * 65536
// in 32 bits keeps only the lower 16 bits of the difference, and so does this.
inline std::uint16_t level_step(std::uint32_t sum, const Scale& scale) {
    std::uint64_t rounded = sum + scale.half_matome;
    std::uint32_t average = static_cast<std::uint32_t>((rounded * scale.per_matome) >> 32);
    return static_cast<std::uint16_t>(average - scale.min);
}

// A step above min stretched from min..max onto 0..65535. The first pass
// ranges over truncated averages and the second scales rounded ones, so a
// rounded average can lie one above max: it is held at the top.
inline std::uint16_t stretched(std::uint16_t step, const Scale& scale) {
    std::uint64_t v = (step * scale.per_range) >> 32;
    return static_cast<std::uint16_t>(v > 65535 ? 65535 : v);
}

// A group sum's rounded average stretched from min..max onto 0..65535.
inline std::uint16_t scaled_average(std::uint32_t sum, const Scale& scale) {
    return stretched(level_step(sum, scale), scale);
}
