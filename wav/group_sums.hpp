// The sums of whole groups of samples lying in a block of the file, each
// sample counted as sample_at() gives it. A group is at most 200 samples, so
// no sum overflows 32 bits.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "../image/bytes.hpp"
#include "sample.hpp"

namespace portable {

// Four 16-bit or eight 8-bit samples are added at once in the lanes of a
// 64-bit word; a group cannot carry out of a lane.
inline std::uint32_t group_sum8(const std::uint8_t* p, std::size_t count) {
    std::uint64_t lanes = 0;  // four 16-bit sums of byte pairs
    std::size_t k = 0;
    for (; k + 8 <= count; k += 8) {
        std::uint64_t w = rules::le64(p + k);
        lanes += (w & 0x00FF00FF00FF00FFu) + (w >> 8 & 0x00FF00FF00FF00FFu);
    }
    std::uint32_t sum = static_cast<std::uint32_t>((lanes & 0xFFFF) + (lanes >> 16 & 0xFFFF) +
                                                   (lanes >> 32 & 0xFFFF) + (lanes >> 48));
    for (; k < count; ++k) sum += p[k];
    return sum * 257;
}

inline std::uint32_t group_sum16(const std::uint8_t* p, std::size_t count) {
    std::uint64_t lanes = 0;  // two 32-bit sums of sample pairs
    std::size_t k = 0;
    for (; k + 4 <= count; k += 4) {
        std::uint64_t w = rules::le64(p + 2 * k) ^ 0x8000800080008000u;  // each lane to offset binary
        lanes += (w & 0x0000FFFF0000FFFFu) + (w >> 16 & 0x0000FFFF0000FFFFu);
    }
    std::uint32_t sum = static_cast<std::uint32_t>(lanes) + static_cast<std::uint32_t>(lanes >> 32);
    for (; k < count; ++k) sum += sample_at(p + 2 * k, 2);
    return sum;
}

// The sums of groups groups of count samples at p, into sums.
inline void group_sums(const std::uint8_t* p, std::uint32_t groups, std::size_t count,
                       bool eight_bit, std::uint32_t* sums) {
    if (eight_bit) {
        for (std::uint32_t g = 0; g < groups; ++g, p += count) sums[g] = group_sum8(p, count);
    } else {
        for (std::uint32_t g = 0; g < groups; ++g, p += 2 * count) sums[g] = group_sum16(p, count);
    }
}

}  // namespace portable

#if defined(__SSE2__)
namespace sse2 {

// pmaddwd adds neighbouring signed samples into 32-bit lanes, exactly; the
// 0x8000 of every sample is added once per group.
inline __m128i pair_sums(__m128i samples) { return _mm_madd_epi16(samples, _mm_set1_epi16(1)); }

inline __m128i load8(const std::uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

inline std::uint32_t offset_sum(std::int32_t signed_sum, std::size_t count) {
    return static_cast<std::uint32_t>(signed_sum) + static_cast<std::uint32_t>(count) * 0x8000u;
}

// One group, read in pieces of 8, 4, 2 and 1 samples so that nothing past
// the group is touched.
inline std::uint32_t group_sum16(const std::uint8_t* p, std::size_t count) {
    __m128i acc = _mm_setzero_si128();
    std::size_t k = 0;
    for (; k + 8 <= count; k += 8) acc = _mm_add_epi32(acc, pair_sums(load8(p + 2 * k)));
    if (count - k >= 4) {
        acc = _mm_add_epi32(acc, pair_sums(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + 2 * k))));
        k += 4;
    }
    if (count - k >= 2) {
        std::int32_t two;
        std::memcpy(&two, p + 2 * k, 4);
        acc = _mm_add_epi32(acc, pair_sums(_mm_cvtsi32_si128(two)));
        k += 2;
    }
    acc = _mm_add_epi32(acc, _mm_shuffle_epi32(acc, 0x4E));
    acc = _mm_add_epi32(acc, _mm_shuffle_epi32(acc, 0xB1));
    std::int32_t sum = _mm_cvtsi128_si32(acc);
    if (count - k == 1) {
        std::int16_t last;
        std::memcpy(&last, p + 2 * k, 2);
        sum += last;
    }
    return offset_sum(sum, count);
}

// Four groups of 12 samples (96 bytes, six loads of eight) at once: 44.1 or
// 48 kHz stereo to 8 kHz, the commonest conversion. Which group each 32-bit
// lane (a pair sum) of the loads belongs to:
//          lane 0  1  2  3              lane 0  1  2  3
//   a  s0..7    G0 G0 G0 G0    d  s24..31   G2 G2 G2 G2
//   b  s8..15   G0 G0 G1 G1    e  s32..39   G2 G2 G3 G3
//   c  s16..23  G1 G1 G1 G1    f  s40..47   G3 G3 G3 G3
// x = a's two halves + c's two halves + b gives G0 G0 G1 G1, y likewise
// G2 G2 G3 G3; the even lanes of x and y plus their odd lanes give G0..G3.
inline void sums_of_four_twelves(const std::uint8_t* p, std::uint32_t* sums) {
    __m128i a = pair_sums(load8(p)), b = pair_sums(load8(p + 16)), c = pair_sums(load8(p + 32));
    __m128i d = pair_sums(load8(p + 48)), e = pair_sums(load8(p + 64)), f = pair_sums(load8(p + 80));
    __m128i x = _mm_add_epi32(_mm_add_epi32(_mm_unpacklo_epi64(a, c), _mm_unpackhi_epi64(a, c)), b);
    __m128i y = _mm_add_epi32(_mm_add_epi32(_mm_unpacklo_epi64(d, f), _mm_unpackhi_epi64(d, f)), e);
    __m128 xs = _mm_castsi128_ps(x), ys = _mm_castsi128_ps(y);
    __m128i s = _mm_add_epi32(_mm_castps_si128(_mm_shuffle_ps(xs, ys, 0x88)),
                              _mm_castps_si128(_mm_shuffle_ps(xs, ys, 0xDD)));
    s = _mm_add_epi32(s, _mm_set1_epi32(12 * 0x8000));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(sums), s);
}

inline void group_sums(const std::uint8_t* p, std::uint32_t groups, std::size_t count,
                       bool eight_bit, std::uint32_t* sums) {
    // Below five samples a group is summed faster in a word than in a vector.
    if (eight_bit || count < 5) return portable::group_sums(p, groups, count, eight_bit, sums);
    std::uint32_t g = 0;
    if (count == 12) {
        for (; g + 4 <= groups; g += 4, p += 4 * 24) sums_of_four_twelves(p, sums + g);
    }
    for (; g < groups; ++g, p += 2 * count) sums[g] = group_sum16(p, count);
}

}  // namespace sse2
#endif

// The sums of groups groups of count samples at p, into sums. The group sizes
// of the usual pairs of rates (equal, half, a third, a sixth, 44.1 kHz to
// 8 kHz) are spelled out: with the size known the compiler unrolls each loop,
// and a microbenchmark (20 million groups, -O3) summed them 2 to 10 times
// faster than through a size known only at run time (16-bit groups of 12
// alike, as both take sums_of_four_twelves).
inline void group_sums(const std::uint8_t* p, std::uint32_t groups, std::size_t count,
                       bool eight_bit, std::uint32_t* sums) {
#if defined(__SSE2__)
    namespace best = sse2;
#else
    namespace best = portable;
#endif
    switch (count) {
        case 1: return best::group_sums(p, groups, 1, eight_bit, sums);
        case 2: return best::group_sums(p, groups, 2, eight_bit, sums);
        case 3: return best::group_sums(p, groups, 3, eight_bit, sums);
        case 4: return best::group_sums(p, groups, 4, eight_bit, sums);
        case 6: return best::group_sums(p, groups, 6, eight_bit, sums);
        case 12: return best::group_sums(p, groups, 12, eight_bit, sums);
        default: return best::group_sums(p, groups, count, eight_bit, sums);
    }
}
