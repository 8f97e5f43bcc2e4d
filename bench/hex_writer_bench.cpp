// put_hex alone, inside the process: a 16 MiB image written as Intel HEX to
// a file in the current folder, as the end of a full run writes it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>

#include "../output/intel_hex.hpp"
#include "../state/state.hpp"

namespace {

constexpr std::uint32_t image_size = 0x1000000;

void fill_image() {
    std::uint32_t r = 1;
    for (std::uint32_t a = 0; a < image_size; ++a) {
        r = r * 1664525u + 1013904223u;
        hex_buf[a] = static_cast<std::uint8_t>(r >> 24);
    }
    hex_ad = image_size;
}

void put_hex_16mib(benchmark::State& state) {
    fill_image();
    o_fname = "put_hex.hex";
    for (auto _ : state) {
        // Each write makes a new file, as objcopy does, not one that the
        // last write's pages must first be cut from.
        state.PauseTiming();
        std::remove(o_fname);
        state.ResumeTiming();
        o_fp = std::fopen(o_fname, "wb");
        if (!o_fp) {
            state.SkipWithError("cannot create put_hex.hex");
            return;
        }
        put_hex();
        if (std::fclose(o_fp) != 0) {
            state.SkipWithError("cannot close put_hex.hex");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * image_size);
}
BENCHMARK(put_hex_16mib)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
