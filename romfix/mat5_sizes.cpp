#include "mat5_sizes.hpp"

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

// The header's text, then its version and byte order ("IM" little, "MI" big).
constexpr unsigned text_bytes = 124;
constexpr unsigned matrix_at = 128;
// A matrix's tags up to its dimensions: array, flags, dimensions, rows, columns.
constexpr unsigned rows_in_matrix = 32;
constexpr unsigned matrix_tags = 40;
// libsndfile takes a name of at most 31 bytes, padded to 8.
constexpr unsigned longest_name = 31;
constexpr unsigned most_read = 320;
// A sample takes at most 8 bytes (a double): more rows than this overflow.
constexpr std::int32_t most_rows = 0x7FFFFFFF / 8;

constexpr std::uint32_t type_schar = 0x1;
constexpr std::uint32_t type_double = 0x9;
constexpr std::uint32_t type_comp_ushort = 0x00020004;
constexpr std::uint32_t type_comp_uint = 0x00040006;

struct Header {
    const std::uint8_t* bytes;
    unsigned size;
    bool big;

    bool holds(unsigned at, unsigned n) const { return at + n <= size; }
    std::uint32_t word(unsigned at) const { return rules::u32(bytes + at, big); }
};

// The offset after a matrix's name, at `at` its name's tag; 0 where
// libsndfile would refuse the name.
unsigned after_name(const Header& h, unsigned at) {
    if (!h.holds(at, 8)) return 0;
    std::uint32_t type = h.word(at);
    if (type == type_schar) {
        std::uint32_t size = h.word(at + 4);
        if (size > longest_name) return 0;
        return at + 8 + size + (8 - size % 8) % 8;
    }
    if ((type & 0xFFFF) == type_schar && (type >> 16) <= 4) return at + 8;
    return 0;
}

// The row count libsndfile takes for the channels, at its offset; 0 where
// the header ends before it or libsndfile would refuse it first.
unsigned channels_at(const Header& h) {
    unsigned first_rows = matrix_at + rows_in_matrix;
    if (!h.holds(matrix_at, matrix_tags)) return 0;
    bool rate_matrix = h.word(first_rows) == 1 && h.word(first_rows + 4) == 1;
    if (!rate_matrix) return first_rows;
    unsigned at = after_name(h, matrix_at + matrix_tags);
    if (at == 0 || !h.holds(at, 8)) return 0;
    std::uint32_t type = h.word(at);
    at += 8;
    if (type == type_double) {
        at += 8;
    } else if (type != type_comp_ushort && type != type_comp_uint) {
        return 0;
    }
    return h.holds(at, matrix_tags) ? at + rows_in_matrix : 0;
}

}  // namespace

void check_mat5_sizes(int fd) {
    std::uint8_t head[most_read];
    long got = read_clip(fd, head, most_read);
    if (got >= static_cast<long>(matrix_at) && std::memcmp(head, "MATLAB 5", 8) == 0) {
        bool big = head[text_bytes + 2] == 'M' && head[text_bytes + 3] == 'I';
        bool little = head[text_bytes + 2] == 'I' && head[text_bytes + 3] == 'M';
        Header h{head, static_cast<unsigned>(got), big};
        unsigned at = big || little ? channels_at(h) : 0;
        auto rows = at != 0 ? static_cast<std::int32_t>(h.word(at)) : 1;
        if (rows < 0 || rows > most_rows) fail(msg_fix_mat5_rows, static_cast<int>(rows));
    }
    if (!rewind_clip(fd)) fail(msg_fix_copy_read, platform::linux_errno(errno));
}

}  // namespace romfix
