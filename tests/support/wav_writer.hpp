// Builds WAV files byte by byte, well-formed or broken on purpose.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

std::string le16(std::uint16_t v);
std::string le32(std::uint32_t v);

// An id, its 32-bit size and its body: one RIFF chunk.
std::string chunk(const std::string& id, const std::string& body);

std::string pcm16(const std::vector<std::int16_t>& samples);
std::string pcm8(const std::vector<std::uint8_t>& samples);

struct Wav {
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint16_t bits = 16;
    std::uint32_t fmt_size = 16;          // 18 adds a zero extension size
    std::string data;                     // the sample bytes
    std::optional<std::uint32_t> data_size;  // declared size, when it is not data's
    std::string before_fmt;               // raw chunks between WAVE and fmt
    std::string before_data;              // raw chunks between fmt and data
    std::string after_data;               // bytes after the data chunk
};

// The fmt chunk's body as the fields above give it.
std::string fmt_body(const Wav& wav);
std::string wav_bytes(const Wav& wav);

// A 16-bit PCM file of these samples at this rate, the channels interleaved.
std::string wav16(std::uint32_t rate, std::uint16_t channels, const std::vector<std::int16_t>& samples);

// A mono 8-bit PCM file at 8000 of these sample bytes.
std::string mono8(const std::string& samples);

// A mono 16-bit PCM file of these samples at this rate.
std::string mono16(std::uint32_t rate, const std::vector<std::int16_t>& samples);

// An 8-bit mono clip at 8000 that declares `size` bytes of data it does not
// hold: it holds 64 bytes of 0x40, then 64 of 0xC0.
std::string declared8(std::uint32_t size);

// A short ADPCM file (format tag 2, 4 bits): sox reads it, romfix does
// not, so romplan's fix for it is a sox command of its own.
std::string adpcm_wav();
