// The WAV file the tools write, one that wav2rom takes as it is: 16-bit mono
// linear PCM, a 16-byte fmt chunk, then the data chunk, and nothing else.
#pragma once
#include <cstdint>
#include <cstring>

#include "bytes.hpp"

namespace rules {

constexpr std::uint32_t mono16_header_size = 44;  // RIFF, WAVE, the fmt chunk, data's head
constexpr std::uint16_t mono16_sample_bytes = 2;

// The header of a file of samples at rate.
inline void put_mono16_header(std::uint8_t (&h)[mono16_header_size], std::uint32_t rate,
                              std::uint32_t samples) {
    std::uint32_t data_bytes = samples * mono16_sample_bytes;
    std::memcpy(h, "RIFF", 4);
    put_le32(h + 4, mono16_header_size - 8 + data_bytes);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    put_le32(h + 16, 16);
    put_le16(h + 20, 1);  // linear PCM
    put_le16(h + 22, 1);  // mono
    put_le32(h + 24, rate);
    put_le32(h + 28, rate * mono16_sample_bytes);
    put_le16(h + 32, mono16_sample_bytes);
    put_le16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    put_le32(h + 40, data_bytes);
}

}  // namespace rules
