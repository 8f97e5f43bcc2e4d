// Reading one WAV file: its chunks up to the samples, then the samples.
#pragma once
#include <cstddef>
#include <cstdint>

#include "../run/state.hpp"
#include "bytes.hpp"

// Reads the next n (1, 2 or 4) bytes of w_fp into buf; at the end of the
// file it returns quietly with what it got, and buf_got says how much.
void getbyte(unsigned n);

// Checks the file's headers and fmt chunk and stops at its first sample:
// sets smp_byte, matome, data_n and data_pos, or ends the run.
void walk_chunks();

// The file stands at the first sample of a pass: the samples that an earlier
// pass read ahead are dropped, and reading starts there.
void start_samples();

// Reads the next input sample into buf as an unsigned 16-bit value; a sample
// the file cannot deliver whole is 0x8000.
void getsmp();

// The sum of the next count samples, leaving buf and buf_got as count calls
// of getsmp() would.
std::uint32_t sum_samples(unsigned count);

// An input sample at p as getsmp() delivers it.
inline std::uint16_t sample_at(const std::uint8_t* p, unsigned width) {
    if (width == 1) return static_cast<std::uint16_t>(p[0] * 257);
    return static_cast<std::uint16_t>(le16(p) + 0x8000);
}

// How many whole groups of matome samples the block holds, at most limit.
std::uint32_t whole_groups(std::uint32_t limit);

// Takes that many groups from the block, leaving buf and buf_got as getsmp()
// would after their last sample; returns where they start in the block.
const std::uint8_t* take_groups(std::uint32_t groups);

// The sum of the count samples at p, as getsmp() delivers them. Four 16-bit
// or eight 8-bit samples are added at once in the lanes of a 64-bit word; a
// group (at most 200 samples) cannot carry out of a lane.
inline std::uint32_t block_sum8(const std::uint8_t* p, std::size_t count) {
    std::uint64_t lanes = 0;  // four 16-bit sums of byte pairs
    std::size_t k = 0;
    for (; k + 8 <= count; k += 8) {
        std::uint64_t w = le64(p + k);
        lanes += (w & 0x00FF00FF00FF00FFu) + (w >> 8 & 0x00FF00FF00FF00FFu);
    }
    std::uint32_t sum = static_cast<std::uint32_t>((lanes & 0xFFFF) + (lanes >> 16 & 0xFFFF) +
                                                   (lanes >> 32 & 0xFFFF) + (lanes >> 48));
    for (; k < count; ++k) sum += p[k];
    return sum * 257;  // each 8-bit sample x is x * 257
}

inline std::uint32_t block_sum16(const std::uint8_t* p, std::size_t count) {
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

// Sums a run of whole groups of count samples at p, calling f with each.
template <typename F>
void sum_run(const std::uint8_t* p, std::uint32_t run, std::size_t count, bool bytes, F& f) {
    if (bytes) {
        for (; run > 0; --run, p += count) f(block_sum8(p, count));
    } else {
        for (; run > 0; --run, p += 2 * count) f(block_sum16(p, count));
    }
}

// Calls f with the sum of each of the next groups groups of matome samples in
// turn. Groups that lie whole in the block are summed right there, the few
// that straddle a block's end or pass the file's end go through getsmp().
// The group sizes of the usual pairs of rates (equal, half, a third, a sixth,
// 44.1 kHz to 8 kHz) are spelled out so that the compiler unrolls their sums.
template <typename F>
void for_each_group(std::uint32_t groups, F f) {
    const std::size_t count = matome;
    const bool bytes = smp_byte == 1;
    while (groups > 0) {
        std::uint32_t run = whole_groups(groups);
        if (run == 0) {
            f(sum_samples(matome));
            --groups;
            continue;
        }
        const std::uint8_t* p = take_groups(run);
        groups -= run;
        switch (count) {
            case 1: sum_run(p, run, 1, bytes, f); break;
            case 2: sum_run(p, run, 2, bytes, f); break;
            case 3: sum_run(p, run, 3, bytes, f); break;
            case 4: sum_run(p, run, 4, bytes, f); break;
            case 6: sum_run(p, run, 6, bytes, f); break;
            case 12: sum_run(p, run, 12, bytes, f); break;
            default: sum_run(p, run, count, bytes, f); break;
        }
    }
}
