// How long samples last at a rate.
#pragma once
#include <cstdint>

namespace rules {

// Exactly: whole milliseconds, and the rest as a fraction of a millisecond over rate.
struct Duration {
    std::uint64_t ms;
    std::uint64_t rest;  // below rate
};

constexpr Duration exact_duration(std::uint64_t samples, std::uint32_t rate) {
    return {samples * 1000 / rate, samples * 1000 % rate};
}

// In milliseconds, half a millisecond rounded up, as a clip's line shows it.
constexpr std::uint64_t rounded_ms(std::uint64_t samples, std::uint32_t rate) {
    return (samples * 1000 + rate / 2) / rate;
}

}  // namespace rules
