// romfix.exe under Wine against the native romfix on the same clips: the same
// files, of the same sample counts, every sample within 1 LSB. soxr's float
// results may differ between the builds in the last bit, so no more is asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tool_run.hpp"
#include "wav_writer.hpp"

namespace {

std::string env_path(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A tone of frequency at rate, channels alike, 16 bits.
std::string tone16(std::uint32_t rate, std::uint16_t channels, double frequency, std::size_t frames) {
    std::vector<std::int16_t> samples;
    for (std::size_t i = 0; i < frames; ++i) {
        auto v = static_cast<std::int16_t>(20000 * std::sin(6.283185307179586 * frequency * i / rate));
        for (std::uint16_t c = 0; c < channels; ++c) samples.push_back(v);
    }
    Wav wav;
    wav.rate = rate;
    wav.channels = channels;
    wav.data = pcm16(samples);
    return wav_bytes(wav);
}

std::vector<std::int16_t> samples_of(const std::string& wav) {
    std::vector<std::int16_t> samples;
    for (std::size_t at = 44; at + 1 < wav.size(); at += 2) {
        samples.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(wav[at]) |
                                                    static_cast<unsigned char>(wav[at + 1]) << 8));
    }
    return samples;
}

TEST(WindowsRomfix, WritesTheSameSamplesWithinOneLsb) {
    std::string windows = env_path("ROMFIX_WINDOWS"), native = env_path("ROMFIX_NATIVE");
    if (!tool_installed("wine") || windows.empty() || !std::filesystem::exists(windows)) {
        if (in_ci()) FAIL() << "no romfix.exe to test under Wine";
        GTEST_SKIP() << "no romfix.exe: the Windows build found no libsndfile and libsoxr";
    }
    struct Clip {
        const char* name;
        std::string bytes;
    } clips[] = {
        {"stereo44.wav", tone16(44100, 2, 1000, 44100 / 2)},
        {"mono22.wav", tone16(22050, 1, 440, 22050 / 3)},
        {"mono48.wav", tone16(48000, 1, 3000, 4800)},
        {"same8k.wav", tone16(8000, 1, 500, 800)},  // taken as it is: copied byte for byte
    };
    TempDir native_dir, windows_dir;
    std::string list;
    for (const Clip& c : clips) {
        native_dir.write(c.name, c.bytes);
        windows_dir.write(c.name, c.bytes);
        list += std::string(c.name) + "\r\n";
    }
    native_dir.write("list.txt", list);
    windows_dir.write("list.txt", list);
    const std::vector<std::string> args = {"list.txt", "8000", "out"};
    std::vector<std::string> native_argv = {native};
    native_argv.insert(native_argv.end(), args.begin(), args.end());
    ToolResult n = run_limited(native_argv, native_dir.path());
    ToolResult w = run_tool(windows, args, windows_dir.path());
    ASSERT_EQ(n.status, 0) << n.out;
    ASSERT_EQ(w.status, 0) << w.out;
    EXPECT_EQ(names_in(windows_dir / "out"), names_in(native_dir / "out"));
    for (const std::string& file : names_in(native_dir / "out")) {
        if (file == "list.txt") continue;
        SCOPED_TRACE(file);
        std::string a = native_dir.read("out/" + file), b = windows_dir.read("out/" + file);
        ASSERT_EQ(b.size(), a.size()) << "another sample count";
        EXPECT_EQ(b.substr(0, 44), a.substr(0, 44));
        std::vector<std::int16_t> sa = samples_of(a), sb = samples_of(b);
        int worst = 0;
        for (std::size_t i = 0; i < sa.size(); ++i) worst = std::max(worst, std::abs(sa[i] - sb[i]));
        EXPECT_LE(worst, 1) << "samples differ by " << worst << " LSB";
    }
    EXPECT_EQ(windows_dir.read("out/same8k_8000.wav"), clips[3].bytes);
}

}  // namespace
