// The sums of whole groups of samples lying in a block of the file, each
// sample counted as getsmp() delivers it: an 8-bit x as x * 257, a signed
// 16-bit s as s + 0x8000. A group is at most 200 samples, so no sum
// overflows 32 bits.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "bytes.hpp"

// An input sample at p as getsmp() delivers it.
inline std::uint16_t sample_at(const std::uint8_t* p, unsigned width) {
    if (width == 1) return static_cast<std::uint16_t>(p[0] * 257);
    return static_cast<std::uint16_t>(le16(p) + 0x8000);
}

namespace portable {

// Four 16-bit or eight 8-bit samples are added at once in the lanes of a
// 64-bit word; a group cannot carry out of a lane.
inline std::uint32_t group_sum8(const std::uint8_t* p, std::size_t count) {
    std::uint64_t lanes = 0;  // four 16-bit sums of byte pairs
    std::size_t k = 0;
    for (; k + 8 <= count; k += 8) {
        std::uint64_t w = le64(p + k);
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
        std::uint64_t w = le64(p + 2 * k) ^ 0x8000800080008000u;  // each lane to offset binary
        lanes += (w & 0x0000FFFF0000FFFFu) + (w >> 16 & 0x0000FFFF0000FFFFu);
    }
    std::uint32_t sum = static_cast<std::uint32_t>(lanes) + static_cast<std::uint32_t>(lanes >> 32);
    for (; k < count; ++k) sum += sample_at(p + 2 * k, 2);
    return sum;
}

// The sums of groups groups of count samples at p, into sums.
inline void group_sums(const std::uint8_t* p, std::uint32_t groups, std::size_t count,
                       bool bytes, std::uint32_t* sums) {
    if (bytes) {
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

// Four groups of 12 samples (96 bytes, six loads) at once: 44.1 or 48 kHz
// stereo to 8 kHz, the commonest conversion. Loads a, c, d, f lie inside one
// group each, b and e hold the last four samples of one group and the first
// four of the next.
inline void sums_of_four_twelves(const std::uint8_t* p, std::uint32_t* sums) {
    __m128i a = pair_sums(load8(p)), b = pair_sums(load8(p + 16)), c = pair_sums(load8(p + 32));
    __m128i d = pair_sums(load8(p + 48)), e = pair_sums(load8(p + 64)), f = pair_sums(load8(p + 80));
    // Two partial sums of each group, side by side: groups 0 and 1, then 2 and 3.
    __m128i x = _mm_add_epi32(_mm_add_epi32(_mm_unpacklo_epi64(a, c), _mm_unpackhi_epi64(a, c)), b);
    __m128i y = _mm_add_epi32(_mm_add_epi32(_mm_unpacklo_epi64(d, f), _mm_unpackhi_epi64(d, f)), e);
    __m128 xs = _mm_castsi128_ps(x), ys = _mm_castsi128_ps(y);
    __m128i s = _mm_add_epi32(_mm_castps_si128(_mm_shuffle_ps(xs, ys, 0x88)),
                              _mm_castps_si128(_mm_shuffle_ps(xs, ys, 0xDD)));
    s = _mm_add_epi32(s, _mm_set1_epi32(12 * 0x8000));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(sums), s);
}

inline void group_sums(const std::uint8_t* p, std::uint32_t groups, std::size_t count,
                       bool bytes, std::uint32_t* sums) {
    // Below five samples a group is summed faster in a word than in a vector.
    if (bytes || count < 5) return portable::group_sums(p, groups, count, bytes, sums);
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
// 8 kHz) are spelled out so that the compiler unrolls their sums.
inline void group_sums(const std::uint8_t* p, std::uint32_t groups, std::size_t count,
                       bool bytes, std::uint32_t* sums) {
#if defined(__SSE2__)
    namespace best = sse2;
#else
    namespace best = portable;
#endif
    switch (count) {
        case 1: return best::group_sums(p, groups, 1, bytes, sums);
        case 2: return best::group_sums(p, groups, 2, bytes, sums);
        case 3: return best::group_sums(p, groups, 3, bytes, sums);
        case 4: return best::group_sums(p, groups, 4, bytes, sums);
        case 6: return best::group_sums(p, groups, 6, bytes, sums);
        case 12: return best::group_sums(p, groups, 12, bytes, sums);
        default: return best::group_sums(p, groups, count, bytes, sums);
    }
}
