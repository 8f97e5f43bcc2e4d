/*
 * Tells a clip of mere rounding and dither from one with signal, either from a known peak or by
 * scanning the data chunk in blocks through one shared buffer.
 */
#include "near_silence.hpp"

#include <cerrno>
#include <cstdint>

#include "../image/pause.hpp"
#include "../platform/linux_errno.hpp"
#include "../shell/failure.hpp"
#include "../text/romfix_messages.hpp"
#include "clip_open.hpp"

namespace romfix {

using shell::fail;

namespace {

constexpr unsigned scan_block = 0x4000;

std::uint8_t scanned[scan_block];

}  // namespace

// With a step of 1/32768, a peak of 2/32768 still passes and 3/32768 does not.
bool is_pause(double peak, double step) { return peak > 0 && peak <= rules::pause_steps * step; }

bool holds_a_pause(int fd, const TakenAsIs& as_is) {
    if (!seek_clip(fd, static_cast<long long>(as_is.data_start))) fail(msg_fix_copy_read, platform::linux_errno(errno));
    std::uint64_t left = static_cast<std::uint64_t>(as_is.samples) * as_is.sample_bytes;
    // Shared by the checks of all blocks, and still false when the data chunk is empty.
    bool heard = false;
    while (left > 0) {
        unsigned want = left < scan_block ? static_cast<unsigned>(left) : scan_block;
        long got = read_clip(fd, scanned, want);
        if (got < 0) fail(msg_fix_copy_read, platform::linux_errno(errno));
        // A file cut since it was walked is told by the copy's own checks.
        if (got == 0) return false;
        if (!rules::quiet_samples(scanned, static_cast<unsigned>(got), as_is.sample_bytes, heard)) return false;
        // Counts the bytes got, not those wanted, so a short read only means another round.
        left -= static_cast<std::uint64_t>(got);
    }
    return heard;
}

}  // namespace romfix
