#include "w64_sizes.hpp"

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
constexpr unsigned chunks_checked = 4096;
constexpr unsigned head_bytes = 24;  // the chunk's GUID and its size
// Past this, libsndfile's rounding of a data chunk's size to 8 bytes overflows;
// from the top bit up to 24 more, its taking of the header's 24 bytes does.
constexpr std::uint64_t largest_size = 0x7FFFFFFFFFFFFFF8ull;

// libsndfile tells a chunk by this digest of its GUID, not by the GUID: any
// GUID of the same digest is that chunk to it, so the walk takes it so too.
constexpr unsigned digest(const std::uint8_t* guid) {
    unsigned d = 0;
    for (unsigned k = 0; k < 16; ++k) d ^= static_cast<unsigned>(guid[k]) << k;
    return d;
}

constexpr std::uint8_t riff_guid[16] = {'r', 'i', 'f', 'f', 0x2E, 0x91, 0xCF, 0x11,
                                        0xA5, 0xD6, 0x28, 0xDB, 0x04, 0xC1, 0x00, 0x00};
constexpr std::uint8_t fmt_guid[16] = {'f', 'm', 't', ' ', 0xF3, 0xAC, 0xD3, 0x11,
                                       0x8C, 0xD1, 0x00, 0xC0, 0x4F, 0x8E, 0xDB, 0x8A};
constexpr std::uint8_t fact_guid[16] = {'f', 'a', 'c', 't', 0xF3, 0xAC, 0xD3, 0x11,
                                        0x8C, 0xD1, 0x00, 0xC0, 0x4F, 0x8E, 0xDB, 0x8A};
constexpr std::uint8_t data_guid[16] = {'d', 'a', 't', 'a', 0xF3, 0xAC, 0xD3, 0x11,
                                        0x8C, 0xD1, 0x00, 0xC0, 0x4F, 0x8E, 0xDB, 0x8A};
constexpr unsigned riff_digest = digest(riff_guid);
constexpr unsigned fmt_digest = digest(fmt_guid);
constexpr unsigned fact_digest = digest(fact_guid);
constexpr unsigned data_digest = digest(data_guid);

struct Chunk {
    long long at;
    unsigned digest;
    std::uint64_t size;
};

bool read_chunk(int fd, long long at, Chunk& chunk) {
    std::uint8_t head[head_bytes];
    if (!seek_clip(fd, at) || read_clip(fd, head, head_bytes) != static_cast<long>(head_bytes)) return false;
    chunk = {at, digest(head), rules::le64(head + 16)};
    return true;
}

std::uint64_t rounded(std::uint64_t size) { return (size + 7) & ~std::uint64_t{7}; }

bool is_computed(const Chunk& chunk) { return chunk.digest == fmt_digest || chunk.digest == data_digest; }

// How far past a chunk's start libsndfile reads the next one: after the riff
// chunk's wave GUID, after the fact chunk's frame count whatever its size,
// 24 bytes past the end of the data chunk (it seeks its whole size from its
// samples' start), else past the chunk as its size says (its header only,
// for a size of 0 or one it takes for a mark). A fmt or data chunk's size is
// at most largest_size here.
std::uint64_t step(const Chunk& chunk) {
    if (chunk.digest == riff_digest) return 40;
    if (chunk.digest == fact_digest) return 32;
    if (chunk.digest == fmt_digest) return rounded(chunk.size);
    if (chunk.digest == data_digest) return head_bytes + rounded(chunk.size);
    return chunk.size > 0 && chunk.size < 0xFFFF0000u ? chunk.size : head_bytes;
}

// Where libsndfile's walk ends with the file refused or its header read: a
// second riff chunk, a fmt chunk too short for its fields, and a chunk of
// another kind whose size, taken as signed, reaches the file's length.
bool ends_walk(const Chunk& chunk, bool riff_seen, long long end) {
    if (chunk.digest == riff_digest) return riff_seen;
    if (chunk.digest == fmt_digest) return chunk.size < head_bytes + 16;
    return !is_computed(chunk) && chunk.digest != fact_digest && static_cast<long long>(chunk.size) >= end;
}

void refuse(const Chunk& chunk, long long end) {
    fail(msg_fix_w64_chunk, static_cast<unsigned long long>(chunk.at), static_cast<unsigned long long>(chunk.size),
         static_cast<unsigned long long>(end - chunk.at));
}

// Up to the data chunk every chunk must fit in the file (but the riff chunk,
// whose size libsndfile only logs). After it libsndfile's walk is 24 bytes
// off, so what it reads there are other bytes, of which it computes only with
// a size it takes for a fmt or data chunk's.
void check_chunks(int fd, long long end) {
    bool riff_seen = false;
    bool past_data = false;
    long long at = 0;
    for (unsigned left = chunks_checked; left > 0 && at + head_bytes <= end; --left) {
        Chunk chunk;
        if (!read_chunk(fd, at, chunk)) return;
        auto held = static_cast<std::uint64_t>(end - at);
        if (chunk.digest != riff_digest &&
            (past_data ? is_computed(chunk) && chunk.size > largest_size : chunk.size > held)) {
            refuse(chunk, end);
        }
        if (ends_walk(chunk, riff_seen, end) || step(chunk) > held) return;
        riff_seen = riff_seen || chunk.digest == riff_digest;
        past_data = past_data || chunk.digest == data_digest;
        at = (at + static_cast<long long>(step(chunk)) + 7) & ~7LL;
    }
}

}  // namespace

void check_w64_sizes(int fd) {
    std::uint8_t head[4];
    bool w64 = read_clip(fd, head, sizeof head) == static_cast<long>(sizeof head) && rules::is_id(head, "riff");
    if (w64) check_chunks(fd, clip_size(fd));
    if (!rewind_clip(fd)) fail(msg_fix_copy_read, platform::linux_errno(errno));
}

}  // namespace romfix
