// The image's capacity, and the buffers that hold the largest image a run leaves.
#pragma once
#include <cstdint>

#include "hex_record.hpp"

namespace rules {

// It counts a clip's samples, not its bytes, from the address where the clip
// starts: a 16-bit image can reach twice the limit, a 12-bit one one and a half.
constexpr std::uint32_t image_capacity = 0x1000000;

// Summed in 64 bits: a data chunk declaring nearly 4 GiB must not wrap past the check.
constexpr bool within_capacity(std::uint32_t address, std::uint32_t samples) {
    return std::uint64_t{address} + samples <= image_capacity;
}

// An image's bytes in tenths of a percent of the capacity, rounded half up: the
// one share romplan's total and rom2wav's page show, as "%u.%u%%".
constexpr std::uint64_t capacity_share_tenths(std::uint64_t bytes) {
    return (bytes * 1000 + image_capacity / 2) / image_capacity;
}

// The largest image a run can leave is twice the capacity (a last 16-bit clip
// that just passes the check), already a whole number of records, so its
// padding adds nothing:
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

}  // namespace rules
