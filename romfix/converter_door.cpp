#include "converter_door.hpp"

#include <cstdio>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "../doors/judge_clip.hpp"

namespace romfix {

namespace {

// A stream of its own on a copy of the descriptor, so that closing it leaves
// romfix's descriptor open.
std::FILE* stream_on(int fd) {
#ifdef _WIN32
    int copy = _dup(fd);
    std::FILE* fp = copy < 0 ? nullptr : _fdopen(copy, "rb");
    if (!fp && copy >= 0) _close(copy);
#else
    int copy = dup(fd);
    std::FILE* fp = copy < 0 ? nullptr : fdopen(copy, "rb");
    if (!fp && copy >= 0) close(copy);
#endif
    return fp;
}

// A file slower than rate is refused by the walk itself; any other rate is
// no copy either.
TakenAsIs walked(std::FILE* fp, std::uint32_t rate) {
    doors::ClipVerdict v = doors::judge_header(fp, "", rate);
    if (!v.message.empty()) return {false, 0, 0, 0, 0};
    unsigned sample_bytes = v.bits / 8u;
    bool taken = v.channels == 1 && v.rate == rate;
    return {taken, sample_bytes, v.data_size / sample_bytes, static_cast<std::uint64_t>(v.data_offset),
            static_cast<std::uint64_t>(v.data_offset) + v.data_size};
}

}  // namespace

TakenAsIs taken_as_is(int fd, std::uint32_t rate) {
    std::FILE* fp = stream_on(fd);
    if (!fp) return {false, 0, 0, 0, 0};
    TakenAsIs told = walked(fp, rate);
    std::fclose(fp);  // only read: its close loses nothing
    return told;
}

}  // namespace romfix
