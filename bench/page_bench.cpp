// The page's own cost inside the process, as a run on the largest image pays it
// besides writing its WAV files: the waveforms of 16 clips of 1,000,000 samples
// taken block by block from their WAV samples, then index.html written into the
// current folder.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "../rom2wav/html_page.hpp"
#include "../safe_output/output_file.hpp"
#include "../rom2wav/state.hpp"
#include "../rom2wav/waveform.hpp"

using namespace rom2wav;
using safe_output::set_output_folder;

namespace {

constexpr unsigned clips = 16;
constexpr std::uint32_t bench_samples = 1000000;
constexpr std::uint32_t block_samples = 8192;  // as the WAV writer hands them over
constexpr char clip_path[] = "clip.wav";

// 8-bit samples as the level stretch leaves them: each extreme once, the rest between.
std::vector<std::uint8_t> wav_samples() {
    std::vector<std::uint8_t> bytes(2 * bench_samples);
    std::uint32_t r = 1;
    for (std::uint32_t i = 0; i < bench_samples; ++i) {
        r = r * 1664525u + 1013904223u;
        auto stored = static_cast<std::uint8_t>(1 + (r >> 24) % 254);
        if (i == 0) stored = 0x00;
        if (i == bench_samples / 2) stored = 0xFF;
        bytes[2 * i] = 0;  // the 8 bits the width drops
        bytes[2 * i + 1] = static_cast<std::uint8_t>(stored ^ 0x80);  // signed, as in the WAV file
    }
    return bytes;
}

void take_clip(unsigned k, const std::vector<std::uint8_t>& bytes) {
    line_no = k + 1;
    clip_at = k * bench_samples;
    clip_samples = bench_samples;
    clip_rate = 8000;
    src_fname = clip_path;
    src_len = sizeof clip_path - 1;
    safe_output::name_output("001_clip.wav");
    start_waveform();
    for (std::uint32_t i = 0; i < bench_samples; i += block_samples) {
        std::uint32_t n = bench_samples - i < block_samples ? bench_samples - i : block_samples;
        add_to_waveform(bytes.data() + 2 * i, n);
    }
    end_waveform();
}

void page_large(benchmark::State& state) {
    std::vector<std::uint8_t> bytes = wav_samples();
    if (!set_output_folder(".")) {
        state.SkipWithError("the current folder takes no files");
        return;
    }
    hexin_fname = "large.hex";
    scriptin_fname = "large.txt";
    image_bits = 8;
    image_top = clips * bench_samples;
    for (auto _ : state) {
        page_clips.clear();
        page_rest.clear();
        clip_count = 0;
        for (unsigned k = 0; k < clips; ++k, ++clip_count) take_clip(k, bytes);
        put_page();
    }
}
BENCHMARK(page_large)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
