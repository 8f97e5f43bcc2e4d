/*
 * Reads a clip's first 12 bytes and, on either magic, hands the offset and size words to one
 * bounds check, each decoded in that magic's byte order. The closing rewind also runs for a short
 * or foreign file, so the next check reads from byte 0.
 */
#include "au_sizes.hpp"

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

constexpr std::uint32_t size_unknown = 0xFFFFFFFF;
constexpr std::uint64_t largest_end = 0x7FFFFFFF;

void check_data(std::uint64_t offset, std::uint32_t size, long long file_size) {
    // A file_size of -1 (not known) skips this test.
    if (file_size >= 0 && offset > static_cast<std::uint64_t>(file_size)) {
        fail(msg_fix_au_offset, static_cast<unsigned long long>(offset), static_cast<unsigned long long>(file_size));
    }
    std::uint64_t added = size == size_unknown ? 0 : size;
    // Added in 64 bits, the sum cannot wrap: offset 24 with size 0x7FFFFFE7 gives 0x7FFFFFFF and
    // passes, one byte more fails.
    if (offset + added > largest_end) {
        fail(msg_fix_au_size, static_cast<unsigned long long>(offset), static_cast<unsigned long long>(size));
    }
}

}  // namespace

void check_au_sizes(int fd) {
    std::uint8_t head[12];
    if (read_clip(fd, head, sizeof head) == static_cast<long>(sizeof head)) {
        if (rules::is_id(head, ".snd")) check_data(rules::be32(head + 4), rules::be32(head + 8), clip_size(fd));
        if (rules::is_id(head, "dns.")) check_data(rules::le32(head + 4), rules::le32(head + 8), clip_size(fd));
    }
    if (!rewind_clip(fd)) fail(msg_fix_copy_read, platform::linux_errno(errno));
}

}  // namespace romfix
