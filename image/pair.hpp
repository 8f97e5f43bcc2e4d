// The 12-bit layout: a pair of samples A (even index in its clip) and B (odd)
// in three bytes, A's upper byte, then A's and B's upper nibbles of their lower
// bytes, then B's upper byte. The lowest four bits of both are dropped.
#pragma once
#include <cstdint>

namespace rules {

constexpr unsigned pair_bytes = 3;

inline void pack_pair(std::uint16_t a, std::uint16_t b, std::uint8_t* out) {
    out[0] = static_cast<std::uint8_t>(a >> 8);
    out[1] = static_cast<std::uint8_t>((a & 0xF0) | (b & 0xF0) >> 4);
    out[2] = static_cast<std::uint8_t>(b >> 8);
}

// The stored values, each as a 16-bit sample with its dropped bits 0.
inline std::uint16_t pair_even(const std::uint8_t* pair) {
    return static_cast<std::uint16_t>(pair[0] << 8 | (pair[1] & 0xF0));
}

inline std::uint16_t pair_odd(const std::uint8_t* pair) {
    return static_cast<std::uint16_t>(pair[2] << 8 | (pair[1] & 0x0F) << 4);
}

}  // namespace rules
