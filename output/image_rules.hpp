// What every tool that writes, reads back or plans the image must agree on:
// the parameters' limits, the widths, the capacity and the script line.
#pragma once
#include <cstdint>

#include "intel_hex_record.hpp"

// The output rate (P4) and width (P5) a run may ask for.
constexpr std::uint32_t min_cnv_rate = 1000;
constexpr std::uint32_t max_cnv_rate = 44100;

constexpr bool is_image_width(unsigned bits) { return bits == 8 || bits == 12 || bits == 16; }

// The same widths as a list, for a reader that tries each in turn.
constexpr std::uint16_t image_widths[] = {8, 12, 16};
constexpr unsigned image_width_count = sizeof image_widths / sizeof image_widths[0];

// 12 bits store samples in pairs of three bytes, so a clip's count is even there.
constexpr bool width_packs_pairs(unsigned bits) { return bits == 12; }

// Image bytes of a clip of samples at a width (an even count at 12 bits).
constexpr std::uint64_t clip_bytes(std::uint32_t samples, unsigned bits) {
    if (bits == 16) return std::uint64_t{samples} * 2;
    if (bits == 8) return samples;
    return std::uint64_t{samples} / 2 * 3;
}

// The capacity limit. It counts a clip's samples, not its bytes, from the
// address where the clip starts: a 16-bit image can reach twice the limit.
constexpr std::uint32_t image_capacity = 0x1000000;

// Summed in 64 bits: a data chunk declaring nearly 4 GiB must not wrap past the check.
constexpr bool within_capacity(std::uint32_t address, std::uint32_t samples) {
    return std::uint64_t{address} + samples <= image_capacity;
}

// The image buffers. The largest image a run can leave is twice the capacity
// (a last 16-bit clip that just passes the check), already a whole number of
// records, so its padding adds nothing:
// - rom2wav holds exactly that, and refuses any record above it;
// - the converter keeps twice as much again, room to spare behind the last
//   clip and its padding.
constexpr std::uint32_t largest_image = 2 * image_capacity;
constexpr std::uint32_t rom2wav_image_size = largest_image;
constexpr std::uint32_t converter_image_size = 2 * largest_image;

static_assert(hex_segment % hex_block == 0, "a segment is a whole number of records");
static_assert(image_capacity % hex_block == 0 && largest_image % hex_block == 0,
              "the image size is a whole number of records");
static_assert(converter_image_size == 0x4000000 && rom2wav_image_size == 0x2000000,
              "the buffer sizes the tools' limits and messages are written for");

// The longest WAV path the list gives: what one read of a list line holds.
constexpr unsigned max_wav_name = 254;

// A clip's script line, the same on the console: the pieces around its fields
// "\t\tvos_mac\t0x%06x,0x%06x,%05u\t;%s\r\n" (image address, sample count,
// rate, WAV path).
constexpr char script_head[] = "\t\tvos_mac\t0x";
constexpr char script_after_address[] = ",0x";
constexpr char script_after_count[] = ",";
constexpr char script_before_path[] = "\t;";
constexpr char script_line_end[] = "\r\n";
constexpr unsigned script_hex_width = 6;   // zero-filled to at least this, lower case
constexpr unsigned script_rate_width = 5;  // zero-filled; every rate allowed fits in five

static_assert(max_cnv_rate < 100000, "every rate fits in the rate field's width");
