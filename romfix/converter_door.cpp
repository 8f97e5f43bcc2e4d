#include "converter_door.hpp"

#include <cstdio>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "../text/report.hpp"
#include "../wav/wav_reader.hpp"

namespace {

struct Refused {};

[[noreturn]] void throw_refused(const char*) { throw Refused{}; }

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

// The walk reads the converter's state it leaves (the rate, the channels, the
// data chunk); romfix sets none of it. With the target rate left at 0 the walk
// never refuses a slow file, so the rate is compared here.
TakenAsIs walked(std::FILE* fp, std::uint32_t rate) {
    take_wav(fp);
    walk_chunks();
    bool taken = wav_ch == 1 && wav_rate == rate;
    return {taken, smp_byte, data_size / smp_byte, static_cast<std::uint64_t>(data_pos) + data_size};
}

}  // namespace

TakenAsIs taken_as_is(int fd, std::uint32_t rate) {
    std::FILE* fp = stream_on(fd);
    if (!fp) return {false, 0, 0, 0};
    TakenAsIs told = {false, 0, 0, 0};
    set_failure_handler(throw_refused);
    try {
        told = walked(fp, rate);
    } catch (const Refused&) {
        told = {false, 0, 0, 0};
    }
    set_failure_handler(nullptr);
    std::fclose(fp);  // only read: its close loses nothing
    return told;
}
