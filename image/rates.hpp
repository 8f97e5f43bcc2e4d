// The output rate (P4) a run may ask for, and so every rate a script line holds.
#pragma once
#include <cstdint>

namespace rules {

constexpr std::uint32_t min_cnv_rate = 1000;
constexpr std::uint32_t max_cnv_rate = 44100;

}  // namespace rules
