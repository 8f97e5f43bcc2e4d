// An input sample as the conversion sees it: unsigned 16 bits, 0x8000 the middle.
#pragma once
#include <cstdint>

#include "../image/bytes.hpp"
#include "../image/scale.hpp"

// A sample the file cannot deliver whole (its data chunk claims more than the
// file holds) is silence, in both passes alike.
constexpr std::uint16_t missing_sample = rules::scale_middle;

// The sample of width bytes at p: an 8-bit x as x * 257, so that 0..255 spans
// the whole scale; a signed 16-bit s as s + 0x8000.
inline std::uint16_t sample_at(const std::uint8_t* p, unsigned width) {
    if (width == 1) return static_cast<std::uint16_t>(p[0] * 257);
    return static_cast<std::uint16_t>(rules::le16(p) + rules::scale_middle);
}
