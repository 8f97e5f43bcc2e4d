// Whether wav2rom takes a clip as it is, told by the converter's own header
// walk through its door, judge_header(), on the clip romfix opened.
#pragma once
#include <cstdint>

namespace romfix {

struct TakenAsIs {
    bool taken;              // the walk passed: mono PCM, 8 or 16 bits, at the rate asked
    unsigned sample_bytes;   // 1 or 2
    std::uint32_t samples;     // the samples wav2rom reads from its data chunk
    std::uint64_t data_start;  // the offset of that chunk's first sample
    std::uint64_t data_end;    // the offset just after that chunk's declared bytes
};

// Walks the file on the descriptor fd (at its start; left anywhere) as wav2rom
// walks it at the rate: a refusal of any kind, or any other channel count or
// rate, says it is not taken as it is.
TakenAsIs taken_as_is(int fd, std::uint32_t rate);

}  // namespace romfix
