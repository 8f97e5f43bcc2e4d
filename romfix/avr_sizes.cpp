#include "avr_sizes.hpp"

#include <cerrno>
#include <cstdint>

#include "../image/bytes.hpp"
#include "../platform/linux_errno.hpp"
#include "../shell/failure.hpp"
#include "../text/romfix_messages.hpp"
#include "clip_open.hpp"

namespace romfix {

using shell::fail;

namespace {

// "2BIT", the name (8 bytes), mono, rez, sign, loop, midi (2 bytes each),
// the rate and the frame count (4 bytes each), all big-endian.
constexpr unsigned head_bytes = 30;
constexpr unsigned rez_at = 14;
constexpr unsigned sign_at = 16;
constexpr unsigned frames_at = 26;
// Only 8 bits, and 16 bits signed, pass libsndfile's look at rez and sign
// before it multiplies.
constexpr std::int64_t largest_frames = 0x7FFFFFFF / 2;
constexpr std::int64_t smallest_frames = -0x40000000LL;

std::int32_t be32s(const std::uint8_t* p) { return static_cast<std::int32_t>(rules::be32(p)); }

}  // namespace

void check_avr_sizes(int fd) {
    std::uint8_t head[head_bytes];
    if (read_clip(fd, head, head_bytes) == static_cast<long>(head_bytes) && rules::is_id(head, "2BIT")) {
        bool sixteen = head[rez_at] == 0 && head[rez_at + 1] == 16 && (head[sign_at + 1] & 1) != 0;
        std::int64_t frames = be32s(head + frames_at);
        if (sixteen && (frames > largest_frames || frames < smallest_frames)) {
            fail(msg_fix_avr_frames, static_cast<long long>(frames));
        }
    }
    if (!rewind_clip(fd)) fail(msg_fix_copy_read, platform::linux_errno(errno));
}

}  // namespace romfix
