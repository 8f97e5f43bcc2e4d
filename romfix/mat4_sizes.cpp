#include "mat4_sizes.hpp"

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

// A matrix's header: its type, rows, columns, whether imaginary, its name's
// bytes; then the name. libsndfile takes a name of at most 63 bytes.
constexpr unsigned matrix_head = 20;
constexpr unsigned longest_name = 63;
constexpr unsigned rate_value = 8;
constexpr unsigned most_read = matrix_head + longest_name + rate_value + matrix_head;

// The rate's matrix as libsndfile tells MAT4 by: type 1000 (doubles), 1 x 1.
const std::uint8_t big_rate[12] = {0, 0, 3, 0xE8, 0, 0, 0, 1, 0, 0, 0, 1};
const std::uint8_t little_rate[12] = {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};

}  // namespace

void check_mat4_sizes(int fd) {
    std::uint8_t head[most_read];
    long got = read_clip(fd, head, most_read);
    bool big = got >= 12 && std::memcmp(head, big_rate, 12) == 0;
    bool little = got >= 12 && std::memcmp(head, little_rate, 12) == 0;
    if (big || little) {
        std::uint32_t name = rules::u32(head + 16, big);
        unsigned rows_at = matrix_head + name + rate_value + 4;
        if (name <= longest_name && got >= static_cast<long>(rows_at + 4)) {
            auto rows = static_cast<std::int32_t>(rules::u32(head + rows_at, big));
            if (rows < 0) fail(msg_fix_mat4_rows, static_cast<int>(rows));
        }
    }
    if (!rewind_clip(fd)) fail(msg_fix_copy_read, platform::linux_errno(errno));
}

}  // namespace romfix
