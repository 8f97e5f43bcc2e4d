// A sample as the image stores it: unsigned 16 bits, offset binary.
#pragma once
#include <cstdint>

namespace rules {

// The middle of the scale: silence, and the offset between a stored value and
// the signed sample of a WAV file (the stored value minus it, in two's complement).
constexpr std::uint16_t scale_middle = 0x8000;

}  // namespace rules
