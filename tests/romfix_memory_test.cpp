// romfix's memory: a ten-minute clip is never held whole, at any rate. The
// run's peak resident memory, from the system's own count for the finished
// process (wait4), stays within 16 MiB at 8000 and at 22,050, where holding
// the resampled clip as floats alone would take 18 and 50 MiB. And the
// memory one clip freed serves the next: its page faults, from the same
// count, hardly grow with the clips.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "romfix_run.hpp"
#include "sanitizer.hpp"
#include "signals.hpp"
#include "tool_run.hpp"
#include "wasm_differences.hpp"
#include "wav_writer.hpp"

namespace {

constexpr std::uint32_t in_rate = 44100;
constexpr std::uint32_t minutes = 10;
constexpr long most_kib = 16 * 1024;

// Ten minutes of 44.1 kHz stereo noise, written block by block.
void write_long_clip(const std::string& path) {
    std::uint32_t frames = in_rate * 60 * minutes;
    std::FILE* fp = std::fopen(path.c_str(), "wb");
    ASSERT_NE(fp, nullptr);
    Wav header;
    header.channels = 2;
    header.rate = in_rate;
    header.data_size = frames * 4;
    std::string head = wav_bytes(header);
    ASSERT_EQ(std::fwrite(head.data(), 1, head.size(), fp), head.size());
    std::vector<std::int16_t> block(2 * 4096);
    std::uint32_t seed = 0x2545F491u;
    for (std::uint32_t done = 0; done < frames; done += 4096) {
        for (std::int16_t& s : block) {
            seed ^= seed << 13, seed ^= seed >> 17, seed ^= seed << 5;
            s = static_cast<std::int16_t>(seed >> 18);
        }
        std::size_t n = std::min<std::uint32_t>(4096, frames - done) * 2;
        ASSERT_EQ(std::fwrite(block.data(), 2, n, fp), n);
    }
    ASSERT_EQ(std::fclose(fp), 0);
}

struct CountedRun {
    int status;
    long peak_kib;
    long page_faults;  // served without a read from disk, as a zeroed page's
};

// romfix in the folder, its console to /dev/null, and what the system counted.
CountedRun run_counted(const std::string& folder, const std::string& rate, const std::string& out) {
    std::string romfix = tool_path("ROMFIX");
    pid_t pid = fork();
    if (pid == 0) {
        int null = open("/dev/null", O_WRONLY);
        if (null < 0 || dup2(null, 1) < 0 || chdir(folder.c_str()) != 0) _exit(127);
        execl(romfix.c_str(), romfix.c_str(), "list.txt", rate.c_str(), out.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    struct rusage usage = {};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return {-1, 0, 0};
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss, usage.ru_minflt};
}

class RomfixMemory : public testing::TestWithParam<std::uint32_t> {};

TEST_P(RomfixMemory, ATenMinuteClipNeedsAtMost16MiB) {
    if (address_sanitizer) GTEST_SKIP() << "the sanitizer's shadow memory is no measure of romfix's own";
    SKIP_ON_WASM(wasm_lacks::own_peak);
    std::uint32_t rate = GetParam();
    TempDir dir;
    ASSERT_NO_FATAL_FAILURE(write_long_clip(dir / "long.wav"));
    dir.write("list.txt", "long.wav\n");
    CountedRun r = run_counted(dir.path(), std::to_string(rate), "out");
    ASSERT_EQ(r.status, 0);
    EXPECT_LE(r.peak_kib, most_kib) << "peak RSS " << r.peak_kib << " KiB";
    std::printf("10 minutes to %u: peak RSS %ld KiB\n", rate, r.peak_kib);
    std::string made = dir.read("out/long_" + std::to_string(rate) + ".wav");
    EXPECT_EQ(made.size(), 44 + 2ull * rate * 60 * minutes);
    EXPECT_EQ(unfinished_in(dir / "out"), std::vector<std::string>{});
}

// 2^19 samples at 8000 are held in memory, one more spills the clip to its
// temporary file. Two clips from 16,000 Hz of 2^20 input frames and two
// frames more, a click louder than anything after it at their start (so that
// both peak, and so are scaled, alike), come out sample for sample alike
// but for the last few, where the longer one goes on.
TEST(RomfixSpill, OneSamplePastWhatIsHeldComesOutAsTheHeldClipDoes) {
    constexpr std::size_t held = 0x80000;
    std::vector<std::int16_t> samples(2 * held + 2);
    std::uint32_t seed = 7;
    for (std::int16_t& v : samples) {
        seed ^= seed << 13, seed ^= seed >> 17, seed ^= seed << 5;
        v = static_cast<std::int16_t>(static_cast<std::int32_t>(seed >> 20) - 2048);
    }
    samples[100] = 30000;
    TempDir dir;
    dir.write("spilled.wav", mono16(16000, samples));
    samples.resize(2 * held);
    dir.write("held.wav", mono16(16000, samples));
    dir.write("list.txt", "held.wav\nspilled.wav\n");
    ToolResult r = run_romfix({"list.txt", "8000", "out"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.out;
    std::vector<std::int16_t> in_memory = fixed_samples(dir.read("out/held_8000.wav"), 8000);
    std::vector<std::int16_t> on_disk = fixed_samples(dir.read("out/spilled_8000.wav"), 8000);
    ASSERT_EQ(in_memory.size(), held);
    ASSERT_EQ(on_disk.size(), held + 1);
    std::size_t same = 0;
    while (same < held && in_memory[same] == on_disk[same]) ++same;
    EXPECT_GE(same, held - 100) << "the clips part at sample " << same;
    EXPECT_EQ(unfinished_in(dir / "out"), std::vector<std::string>{});
}

// libsoxr makes each clip's filter and buffers afresh, above a MiB in all;
// given back to the system at each free, they took some 80 new zeroed pages
// a one-second clip, faulted in again. Kept, 20 clips more add a page or so.
TEST(RomfixHeap, MoreClipsReuseTheMemoryTheFirstFreed) {
    if (address_sanitizer) GTEST_SKIP() << "the sanitizer's own allocator keeps no heap of the C library's";
    SKIP_ON_WASM(wasm_lacks::own_peak);
    constexpr unsigned few = 4;
    constexpr unsigned many = 24;
    constexpr long most_per_clip = 8;
    TempDir dir;
    std::string list;
    for (unsigned k = 0; k < many; ++k) {
        std::string name = "c" + std::to_string(k) + ".wav";
        dir.write(name, tone_wav(44100, 2, 44100, {{440, 0.5}}));
        list += name + "\n";
        if (k + 1 == few) dir.write("few.txt", list);
    }
    long faults[2];
    for (unsigned run = 0; run < 2; ++run) {
        dir.write("list.txt", run == 0 ? dir.read("few.txt") : list);
        CountedRun r = run_counted(dir.path(), "8000", run == 0 ? "few" : "many");
        ASSERT_EQ(r.status, 0);
        faults[run] = r.page_faults;
    }
    EXPECT_LE(faults[1] - faults[0], most_per_clip * (many - few))
        << few << " clips: " << faults[0] << " page faults; " << many << ": " << faults[1];
}

INSTANTIATE_TEST_SUITE_P(Rates, RomfixMemory, testing::Values(8000u, 22050u),
                         [](const testing::TestParamInfo<std::uint32_t>& info) {
                             return "To" + std::to_string(info.param);
                         });

}  // namespace
