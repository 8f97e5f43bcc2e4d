#include "aiff_frames.hpp"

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

// A header of more chunks than this is left to libsndfile as it is.
constexpr unsigned chunks_walked = 4096;

bool read_at(int fd, long long at, std::uint8_t* to, unsigned n) {
    return seek_clip(fd, at) && read_clip(fd, to, n) == static_cast<long>(n);
}

// A sound data chunk this large is the mark of a writer that could not seek
// back (sox writes 0x7F000008 to a pipe, and a COMM count to match): the
// samples run to the end of the file, as libsndfile reads them.
constexpr std::uint32_t streamed_size = 0x7F000000;

// Each chunk is its id, its big-endian size and its body, padded to an even
// length; COMM and SSND may come in either order.
long long comm_frames(int fd, long long end) {
    long long frames = -1;
    long long at = 12;
    for (unsigned left = chunks_walked; left > 0 && at + 14 <= end; --left) {
        std::uint8_t head[14];
        if (!read_at(fd, at, head, sizeof head)) break;
        std::uint32_t size = rules::be32(head + 4);
        if (rules::is_id(head, "COMM")) frames = rules::be32(head + 10);
        if (rules::is_id(head, "SSND") && size >= streamed_size) return -1;
        at += 8 + static_cast<long long>(size) + (size & 1);
    }
    return frames;
}

}  // namespace

long long aiff_frames(int fd) {
    std::uint8_t head[12];
    bool aiff = read_at(fd, 0, head, sizeof head) && rules::is_id(head, "FORM") &&
                (rules::is_id(head + 8, "AIFF") || rules::is_id(head + 8, "AIFC"));
    long long frames = aiff ? comm_frames(fd, clip_size(fd)) : -1;
    if (!rewind_clip(fd)) fail(msg_fix_copy_read, platform::linux_errno(errno));
    return frames;
}

}  // namespace romfix
