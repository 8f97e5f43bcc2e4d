// The typed parameters the tools share, each read as wav2rom reads its own
// and refused in one text that names the tool's own parameter (P<number>).
#pragma once
#include <cstdint>

namespace shell {

// Samples per second after conversion: read as atoi reads it and kept
// unsigned as wav2rom keeps its P4 (-1 is refused as 4294967295), from 1000
// to 44100.
std::uint32_t read_rate(const char* text, unsigned number);

// Bits per stored sample, one of the image's widths: read as wav2rom reads
// its P5, into 16 bits (65536 + 8 is taken as 8).
std::uint16_t read_width(const char* text, unsigned number);

}  // namespace shell
