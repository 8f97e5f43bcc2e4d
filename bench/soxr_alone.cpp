// libsoxr alone, with romfix's quality settings, on the clips romfix is timed on:
// each 16-bit stereo WAV file of the list (the workload's plain 44-byte
// header) is read and mixed to mono block by block, and libsoxr's
// resampling of the blocks is timed, in CPU time and in wall time; apart
// from it, the making and freeing of each clip's resampler, where libsoxr
// designs its filter (soxr_clear designs it again, too).
//   soxr_alone LIST RATE [linear|intermediate|minimum]
// prints: input frames, CPU and wall microseconds of the resampling, CPU
// and wall microseconds of the resamplers' making and freeing. It keeps
// freed memory for the next clip as romfix does, so that the two compare
// like with like.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include <soxr.h>

#include "../romfix/freed_memory.hpp"
#include "../romfix/phase.hpp"
#include "../romfix/resampler.hpp"

namespace {

constexpr std::size_t block_frames = 0x1000;
constexpr long header_bytes = 44;

std::int16_t pcm[block_frames * 2];
float mono[block_frames];
float out[block_frames];

[[noreturn]] void die(const char* what) {
    std::fprintf(stderr, "soxr_alone: %s\n", what);
    std::exit(1);
}

double cpu_us() {
    timespec t;
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t) != 0) die("clock_gettime");
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

double wall_us() {
    using namespace std::chrono;
    return duration<double, std::micro>(steady_clock::now().time_since_epoch()).count();
}

romfix::Phase phase_named(const char* name) {
    if (std::strcmp(name, "linear") == 0) return romfix::Phase::linear;
    if (std::strcmp(name, "intermediate") == 0) return romfix::Phase::intermediate;
    if (std::strcmp(name, "minimum") == 0) return romfix::Phase::minimum;
    die("no such phase");
}

soxr_t made(std::uint32_t rate, romfix::Phase phase) {
    soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
    soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, SOXR_LINEAR_PHASE);
    quality.phase_response = romfix::phase_response(phase);
    quality.passband_end = romfix::passband_end;
    quality.stopband_begin = romfix::stopband_begin;
    soxr_error_t error = nullptr;
    soxr_t soxr = soxr_create(44100, rate, 1, &error, &io, &quality, nullptr);
    if (error) die(error);
    return soxr;
}

struct Totals {
    std::uint64_t frames = 0;
    double cpu = 0;
    double wall = 0;
    double design_cpu = 0;
    double design_wall = 0;
};

void resample(soxr_t soxr, const float* in, std::size_t n, Totals& totals) {
    double cpu = cpu_us();
    double wall = wall_us();
    std::size_t taken = 0;
    for (;;) {
        std::size_t used = 0;
        std::size_t made_now = 0;
        if (soxr_process(soxr, n == 0 ? nullptr : in + taken, n - taken, &used, out, block_frames, &made_now)) {
            die("soxr_process");
        }
        taken += used;
        if (n == 0 ? made_now == 0 : taken == n && made_now < block_frames) break;
    }
    totals.cpu += cpu_us() - cpu;
    totals.wall += wall_us() - wall;
}

void clip(const std::string& name, std::uint32_t rate, romfix::Phase phase, Totals& totals) {
    std::FILE* fp = std::fopen(name.c_str(), "rb");
    if (!fp || std::fseek(fp, header_bytes, SEEK_SET) != 0) die(name.c_str());
    double cpu = cpu_us();
    double wall = wall_us();
    soxr_t soxr = made(rate, phase);
    totals.design_cpu += cpu_us() - cpu;
    totals.design_wall += wall_us() - wall;
    for (;;) {
        std::size_t got = std::fread(pcm, 4, block_frames, fp);
        for (std::size_t f = 0; f < got; ++f) mono[f] = (pcm[2 * f] + pcm[2 * f + 1]) / 65536.0f;
        resample(soxr, mono, got, totals);
        totals.frames += got;
        if (got == 0) break;
    }
    cpu = cpu_us();
    wall = wall_us();
    soxr_delete(soxr);
    totals.design_cpu += cpu_us() - cpu;
    totals.design_wall += wall_us() - wall;
    if (std::ferror(fp) || std::fclose(fp) != 0) die(name.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) die("usage: soxr_alone LIST RATE [linear|intermediate|minimum]");
    auto rate = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10));
    romfix::Phase phase = argc == 4 ? phase_named(argv[3]) : romfix::Phase::minimum;
    romfix::keep_freed_memory();
    std::FILE* list = std::fopen(argv[1], "r");
    if (!list) die(argv[1]);
    Totals totals;
    char line[4096];
    while (std::fgets(line, sizeof line, list)) {
        std::string name = line;
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
        if (!name.empty()) clip(name, rate, phase, totals);
    }
    std::fclose(list);
    std::printf("%llu %.0f %.0f %.0f %.0f\n", static_cast<unsigned long long>(totals.frames), totals.cpu,
                totals.wall, totals.design_cpu, totals.design_wall);
    return 0;
}
