// The run's total duration, from every clip's exact one.
#pragma once
#include <cstdint>

namespace rom2wav {

// Counts the current line's samples at its rate.
void add_clip_time();

// The sum over the clips of samples / rate, in milliseconds, rounded once.
std::uint64_t total_ms();

}  // namespace rom2wav
