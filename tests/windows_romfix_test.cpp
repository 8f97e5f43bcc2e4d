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

#include "romfix_run.hpp"
#include "signals.hpp"
#include "tool_run.hpp"

namespace {

std::string env_path(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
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
        {"stereo44.wav", tone_wav(44100, 2, 44100 / 2, {{1000, 0.6}})},
        {"mono22.wav", tone_wav(22050, 1, 22050 / 3, {{440, 0.6}})},
        {"mono48.wav", tone_wav(48000, 1, 4800, {{3000, 0.6}})},
        {"same8k.wav", tone_wav(8000, 1, 800, {{500, 0.6}})},  // taken as it is: copied byte for byte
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
        std::vector<std::int16_t> sa = fixed_samples(a, 8000), sb = fixed_samples(b, 8000);
        int worst = 0;
        for (std::size_t i = 0; i < sa.size(); ++i) worst = std::max(worst, std::abs(sa[i] - sb[i]));
        EXPECT_LE(worst, 1) << "samples differ by " << worst << " LSB";
    }
    EXPECT_EQ(windows_dir.read("out/same8k_8000.wav"), clips[3].bytes);
}

}  // namespace
