/*
 * Reads a clip's sample data block by block through one static buffer, stopping at the first block
 * that fails the quiet test.
 */
#include "raw_pause.hpp"

#include <cstdint>

#include "../image/pause.hpp"
#include "state.hpp"

namespace romplan {

namespace {

constexpr unsigned scan_block = 0x4000;  // a whole number of frames of 1 to 4 bytes

std::uint8_t scanned[scan_block];

}  // namespace

bool holds_a_pause(std::FILE* fp) {
    unsigned sample_bytes = verdict.bits / 8u;
    unsigned frame_bytes = sample_bytes * verdict.channels;
    // A frame of 0 bytes must end here, as the next step divides by it.
    if (frame_bytes == 0 || std::fseek(fp, static_cast<long>(verdict.data_offset), SEEK_SET) != 0) return false;
    // Drops a partial last frame: 1003 bytes at 4 a frame leave 1000.
    std::uint64_t left = verdict.data_size / frame_bytes * frame_bytes;
    bool heard = false;
    while (left > 0) {
        unsigned want = left < scan_block ? static_cast<unsigned>(left) : scan_block;
        if (std::fread(scanned, 1, want, fp) != want) return false;
        if (!rules::quiet_samples(scanned, want, sample_bytes, heard)) return false;
        left -= want;
    }
    return heard;
}

}  // namespace romplan
