// The converter's verdict on one clip, for a tool that plans a run without
// making it: wav2rom's own steps on the clip's stream, in wav2rom's order, at
// the address, rate and width given, every refusal the message the console
// would show. The caller sees only what comes back; the converter's state
// stays its own, and nothing of the caller's is left changed.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "../image/widths.hpp"

namespace doors {

struct ClipVerdict {
    bool header_passed = false;     // the walk passed: the fields below hold
    bool level_known = false;       // the first pass ran: min and max hold
    bool capacity_refused = false;  // the capacity check stopped it
    std::string message;            // where wav2rom stops; empty when it goes on
    std::string line;               // its script line, empty before the walk passes
    long stopped_at = -1;           // the stream's position where the steps stopped
    // The fmt chunk the converter uses, and what it makes of the data chunk.
    std::uint32_t rate = 0;         // samples per second
    std::uint16_t channels = 0;
    std::uint16_t bits = 0;         // per sample
    std::uint32_t data_size = 0;    // bytes of the data chunk
    std::int64_t data_offset = 0;   // where in the file its samples start
    std::uint16_t matome = 0;       // input samples averaged into one output sample
    std::uint32_t samples = 0;      // output samples at the width asked
    std::uint32_t samples_at[rules::image_width_count] = {};  // and at each width
    std::uint16_t min = 0, max = 0;  // the first pass's range of group averages
};

// The clip named name, open for reading as fp, placed at address. fp stays
// open, so that the caller can look at the file where the steps stopped.
ClipVerdict judge_clip(std::FILE* fp, const char* name, std::uint32_t address,
                       std::uint32_t rate, std::uint16_t bits);

// The header walk alone, at rate, for a tool that asks whether wav2rom takes a
// file as it is: the fmt fields and the data chunk, or the refusal. fp stays open.
ClipVerdict judge_header(std::FILE* fp, const char* name, std::uint32_t rate);

// Closes fp as wav2rom closes a clip: for one that converts, a failed close
// becomes its refusal.
void end_clip(std::FILE* fp, ClipVerdict& verdict);

}  // namespace doors
