// Reading one WAV file: its chunks up to the samples, then the samples.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "../state/state.hpp"
#include "group_sums.hpp"

// Opens w_fname as w_fp, or ends the run.
void open_wav();

// Takes fp, already open for reading on w_fname, as w_fp: the door for a tool
// that opens the file its own way and then runs the converter's steps on it.
void take_wav(std::FILE* fp);

// Checks the file's headers and fmt chunk and stops at its first sample, the
// first pass's samples to be read from there: sets wav_ch, wav_rate, smp_byte,
// data_size and data_pos, or ends the run. Needs cnv_rate (a file slower than
// it is refused).
void walk_chunks();

// Closes w_fp, or ends the run.
void close_wav();

// Back to the first sample for the second pass: the samples the first pass
// read ahead are dropped, and reading starts again at data_pos.
void rewind_samples();

// The sum of the next count samples as the reader delivers them one by one
// (getsmp()): sample_at() each, missing_sample past the file's end.
std::uint32_t sum_samples(unsigned count);

// How many whole groups of matome samples the block holds, at most limit.
std::uint32_t whole_groups(std::uint32_t limit);

// Takes that many groups from the block; returns where they start in it.
const std::uint8_t* take_groups(std::uint32_t groups);

// Calls f(sums, n) with the sums of the next groups groups of matome samples
// in turn, a batch at a time. Groups that lie whole in the block are summed
// right there; the few that straddle a block's end or pass the file's end go
// through getsmp(), one to a batch.
template <typename F>
void for_each_batch(std::uint32_t groups, F f) {
    constexpr std::uint32_t batch = 1024;
    std::uint32_t sums[batch];
    while (groups > 0) {
        std::uint32_t run = whole_groups(groups < batch ? groups : batch);
        if (run == 0) {
            sums[0] = sum_samples(matome);
            f(sums, 1u);
            --groups;
            continue;
        }
        group_sums(take_groups(run), run, matome, smp_byte == 1, sums);
        groups -= run;
        f(sums, run);
    }
}
