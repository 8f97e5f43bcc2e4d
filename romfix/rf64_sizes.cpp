#include "rf64_sizes.hpp"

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

constexpr std::uint64_t largest_signed = 0x7FFFFFFFFFFFFFFFull;

// "RF64", its 32-bit size, "WAVE", then "ds64", its size, and the RIFF and
// data sizes.
constexpr unsigned head_bytes = 36;

void check_size(std::uint64_t size, std::uint64_t added) {
    if (size <= largest_signed && size > largest_signed - added) {
        fail(msg_fix_rf64_size, static_cast<unsigned long long>(size));
    }
}

}  // namespace

void check_rf64_sizes(int fd) {
    std::uint8_t head[head_bytes];
    long long file_size = clip_size(fd);
    if (read_clip(fd, head, head_bytes) == static_cast<long>(head_bytes) && rules::is_id(head, "RF64") &&
        rules::is_id(head + 8, "WAVE") && rules::is_id(head + 12, "ds64") && file_size >= 0) {
        check_size(rules::le64(head + 20), 8);
        // The data's offset lies within the file.
        check_size(rules::le64(head + 28), static_cast<std::uint64_t>(file_size));
    }
    if (!rewind_clip(fd)) fail(msg_fix_copy_read, platform::linux_errno(errno));
}

}  // namespace romfix
