#include "mpeg_count.hpp"

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "../image/bytes.hpp"
#include "../platform/linux_errno.hpp"
#include "../shell/failure.hpp"
#include "../text/romfix_messages.hpp"
#include "clip_open.hpp"

namespace romfix {

using shell::fail;

namespace {

// Where the first frame is looked for after the tag; a stream that starts
// later counts as one without its count.
constexpr unsigned looked_at = 4096;
constexpr std::uint32_t frames_field = 1;  // the Xing frame's flag of its frame count

std::uint8_t head[looked_at];

// An ID3v2 tag's length: ten bytes, its size in four bytes of seven bits, and a
// footer of ten more when its flags say so.
long long tag_length(const std::uint8_t* p, long n) {
    if (n < 10 || std::memcmp(p, "ID3", 3) != 0) return 0;
    long long size = (p[6] & 0x7F) << 21 | (p[7] & 0x7F) << 14 | (p[8] & 0x7F) << 7 | (p[9] & 0x7F);
    return 10 + size + ((p[5] & 0x10) ? 10 : 0);
}

bool read_at(int fd, long long at, long& got) {
    if (!seek_clip(fd, at)) return false;
    got = read_clip(fd, head, looked_at);
    return got > 0;
}

// The side information between the frame's header and the Xing frame's tag:
// MPEG-1 17 bytes for one channel and 32 for two; MPEG-2 and 2.5 half that.
unsigned side_bytes(const std::uint8_t* frame) {
    bool mpeg1 = ((frame[1] >> 3) & 3) == 3;
    bool mono = (frame[3] >> 6) == 3;
    if (mpeg1) return mono ? 17 : 32;
    return mono ? 9 : 17;
}

bool counted_at(const std::uint8_t* frame, long left) {
    long tag = 4 + static_cast<long>(side_bytes(frame));
    if (left < tag + 8) return false;
    const std::uint8_t* p = frame + tag;
    if (std::memcmp(p, "Xing", 4) != 0 && std::memcmp(p, "Info", 4) != 0) return false;
    return (rules::be32(p + 4) & frames_field) != 0;
}

bool counts(int fd) {
    long got = 0;
    if (!read_at(fd, 0, got)) return false;
    long long start = tag_length(head, got);
    if (start > 0 && !read_at(fd, start, got)) return false;
    for (long k = 0; k + 4 <= got; ++k) {
        if (head[k] == 0xFF && (head[k + 1] & 0xE0) == 0xE0) return counted_at(head + k, got - k);
    }
    return false;
}

}  // namespace

bool mpeg_counts_frames(int fd) {
    bool counted = counts(fd);
    if (!rewind_clip(fd)) fail(msg_fix_copy_read, platform::linux_errno(errno));
    return counted;
}

}  // namespace romfix
