#include "near_silence.hpp"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "../shell/failure.hpp"
#include "../text/romfix_messages.hpp"
#include "clip_open.hpp"

namespace romfix {

using shell::fail;

namespace {

constexpr int pause_steps = 2;
constexpr unsigned scan_block = 0x4000;

std::uint8_t scanned[scan_block];

// 8 bits are offset binary around 128; 16 bits are signed little-endian.
// Sets heard on a sample that is not zero.
bool quiet(const std::uint8_t* bytes, unsigned n, unsigned sample_bytes, bool& heard) {
    for (unsigned k = 0; k + sample_bytes <= n; k += sample_bytes) {
        int v = sample_bytes == 1 ? bytes[k] - 128
                                  : static_cast<std::int16_t>(bytes[k] | bytes[k + 1] << 8);
        if (std::abs(v) > pause_steps) return false;
        heard = heard || v != 0;
    }
    return true;
}

}  // namespace

bool is_pause(double peak, double step) { return peak > 0 && peak <= pause_steps * step; }

bool holds_a_pause(int fd, const TakenAsIs& as_is) {
    if (!seek_clip(fd, static_cast<long long>(as_is.data_start))) fail(msg_fix_copy_read, errno);
    std::uint64_t left = static_cast<std::uint64_t>(as_is.samples) * as_is.sample_bytes;
    bool heard = false;
    while (left > 0) {
        unsigned want = left < scan_block ? static_cast<unsigned>(left) : scan_block;
        long got = read_clip(fd, scanned, want);
        if (got < 0) fail(msg_fix_copy_read, errno);
        // A file cut since it was walked is told by the copy's own checks.
        if (got == 0) return false;
        if (!quiet(scanned, static_cast<unsigned>(got), as_is.sample_bytes, heard)) return false;
        left -= static_cast<std::uint64_t>(got);
    }
    return heard;
}

}  // namespace romfix
