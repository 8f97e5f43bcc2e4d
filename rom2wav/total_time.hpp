// The run's total duration, from every clip's exact one.
#pragma once
#include <cstdint>

// A clip's duration in milliseconds, rounded, as its console line and its page row show it.
constexpr std::uint64_t clip_ms(std::uint32_t samples, std::uint32_t rate) {
    return (std::uint64_t{samples} * 1000 + rate / 2) / rate;
}

// Counts the current line's samples at its rate.
void add_clip_time();

// The sum over the clips of samples / rate, in milliseconds, rounded once.
std::uint64_t total_ms();
