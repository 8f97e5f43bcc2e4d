#include "riff_sizes.hpp"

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

// A header of more chunks than this is left to libsndfile as it is.
constexpr unsigned chunks_checked = 4096;
constexpr std::uint32_t largest_step = 0x7FFFFFFF;
// A data size this large is the mark of a writer that could not seek back
// (sox writes 0x7FFFF000 and up to a pipe, others 0xFFFFFFFF): the samples
// run to the end of the file, as libsndfile reads them.
constexpr std::uint32_t streamed_size = 0x7FFFF000;

struct DataChunk {
    long long at;  // its header's offset; -1 when the walk did not reach one
    std::uint32_t size;
};

bool read_exactly(int fd, std::uint8_t* to, unsigned n) {
    return read_clip(fd, to, n) == static_cast<long>(n);
}

// Each chunk from at up to end is skipped by its size and, after an odd one,
// its pad byte, as libsndfile steps; the chunks inside a LIST chunk, which
// libsndfile reads too, are checked alike. Stops at the data chunk.
DataChunk check_chunks(int fd, long long at, long long end, unsigned& left) {
    while (at + 8 <= end && left > 0) {
        --left;
        std::uint8_t head[12];
        if (!seek_clip(fd, at) || !read_exactly(fd, head, sizeof head)) return {-1, 0};
        if (rules::is_id(head, "data")) return {at, rules::le32(head + 4)};
        std::uint32_t size = rules::le32(head + 4);
        if (size > largest_step) fail(msg_fix_chunk_size);
        long long next = at + 8 + static_cast<long long>(size) + (size & 1);
        if (rules::is_id(head, "LIST")) check_chunks(fd, at + 12, next < end ? next : end, left);
        at = next;
    }
    return {-1, 0};
}

// libsndfile reads what is there of a data chunk cut short, and says nothing.
void check_data(const DataChunk& data, long long size) {
    if (data.at < 0 || data.size >= streamed_size) return;
    long long held = size - (data.at + 8);
    if (held < static_cast<long long>(data.size)) {
        fail(msg_fix_data_short, static_cast<unsigned long long>(data.size),
             static_cast<unsigned long long>(held < 0 ? 0 : held));
    }
}

}  // namespace

void check_riff_sizes(int fd) {
    std::uint8_t head[12];
    bool riff = read_exactly(fd, head, sizeof head) && rules::is_id(head, "RIFF") && rules::is_id(head + 8, "WAVE");
    unsigned left = chunks_checked;
    long long size = clip_size(fd);
    if (riff) check_data(check_chunks(fd, 12, size, left), size);
    if (!rewind_clip(fd)) fail(msg_fix_copy_read, platform::linux_errno(errno));
}

}  // namespace romfix
