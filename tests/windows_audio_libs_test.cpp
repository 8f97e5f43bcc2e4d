// The Windows build's static libsndfile and libsoxr, through its
// windows_audio_libs_check.exe under Wine: files the test writes are read,
// mixed to mono and resampled to the frame count and level they must have; the
// libsndfile has its own formats and none of the external codecs; and every .exe
// of the build imports only Windows' own DLLs, so nothing else need be shipped.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "signals.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"

namespace {

const std::string check_exe = WINDOWS_BUILD_DIR "/windows_audio_libs_check.exe";

// The check is built only when the libraries were: the Windows stage builds them
// first, so in CI their absence is a failure.
#define REQUIRE_CHECK_EXE()                                                              \
    do {                                                                                 \
        if (!std::filesystem::exists(check_exe)) {                                       \
            if (in_ci()) FAIL() << check_exe << " was not built";                        \
            GTEST_SKIP() << "no libsndfile and libsoxr for MinGW (cmake/mingw-libs/build)"; \
        }                                                                                \
    } while (0)

struct Case {
    const char* name;
    std::uint16_t format;  // 1 PCM, 3 float
    std::uint16_t bits;
    std::uint16_t channels;
    std::uint32_t rate;
    std::uint32_t frames;
    std::function<double(std::uint32_t frame, std::uint16_t channel)> sample;
    std::uint32_t out_rate;
    std::uint32_t out_frames;
    double out_rms;  // of the mean of the channels, with what passes the new Nyquist rate only
};

// The case's name in ctest's list, rather than its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

std::string sample_bytes(const Case& c) {
    std::string bytes;
    for (std::uint32_t f = 0; f < c.frames; ++f) {
        for (std::uint16_t ch = 0; ch < c.channels; ++ch) {
            double v = c.sample(f, ch);
            if (c.format == 3) {
                float x = static_cast<float>(v);
                char raw[4];
                std::memcpy(raw, &x, 4);
                bytes.append(raw, 4);
            } else {
                bytes += le16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767))));
            }
        }
    }
    return bytes;
}

const std::vector<Case> cases = {
    // The two channels' mean is 0.4 at 1 kHz and 0.3 at 6 kHz, which 8000 Hz cannot
    // hold: a left channel alone, a sum instead of a mean, or the 6 kHz tone folded
    // back instead of filtered out would each give another level.
    {"stereo 44.1 kHz to 8000", 1, 16, 2, 44100, 44100,
     [](std::uint32_t f, std::uint16_t ch) {
         return (ch == 0 ? 0.6 : 0.2) * sine(1000, 44100, f) + 0.3 * sine(6000, 44100, f);
     },
     8000, 8000, 0.4 / std::sqrt(2.0)},
    {"mono 22.05 kHz up to 16000", 1, 16, 1, 22050, 11025,
     [](std::uint32_t f, std::uint16_t) { return 0.5 * sine(1000, 22050, f); }, 16000, 8000,
     0.5 / std::sqrt(2.0)},
    {"float 48 kHz to 8000", 3, 32, 1, 48000, 4800,
     [](std::uint32_t f, std::uint16_t) { return 0.25 * sine(1000, 48000, f); }, 8000, 800,
     0.25 / std::sqrt(2.0)},
};

class WindowsAudioLibs : public ::testing::TestWithParam<Case> {};

TEST_P(WindowsAudioLibs, ReadsMixesAndResamples) {
    REQUIRE_CHECK_EXE();
    const Case& c = GetParam();
    Wav wav;
    wav.format = c.format;
    wav.bits = c.bits;
    wav.channels = c.channels;
    wav.rate = c.rate;
    wav.fmt_size = c.format == 3 ? 18 : 16;
    wav.data = sample_bytes(c);
    TempDir dir;
    dir.write("in.wav", wav_bytes(wav));

    ToolResult run = run_tool(check_exe, {"in.wav", std::to_string(c.out_rate)}, dir.path());
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    std::ostringstream read;
    read << "read " << c.frames << " frames of " << c.channels << " channels at " << c.rate << " Hz\r\n";
    ASSERT_EQ(run.out.compare(0, read.str().size(), read.str()), 0) << run.out;

    unsigned long frames = 0, rate = 0;
    double rms = 0;
    ASSERT_EQ(std::sscanf(run.out.c_str() + read.str().size(), "wrote %lu frames at %lu Hz, RMS %lf",
                          &frames, &rate, &rms),
              3)
        << run.out;
    EXPECT_EQ(frames, c.out_frames);
    EXPECT_EQ(rate, c.out_rate);
    // The filter's start and end take a little of the level over a short clip.
    EXPECT_NEAR(rms, c.out_rms, 0.004) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Clips, WindowsAudioLibs, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p) {
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             }
                             return name;
                         });

TEST(WindowsAudioLibs, HasItsOwnFormatsAndNoExternalCodecs) {
    REQUIRE_CHECK_EXE();
    TempDir dir;
    dir.write("in.wav", mono16(8000, std::vector<std::int16_t>(800, 1000)));
    ToolResult run = run_tool(check_exe, {"in.wav", "8000"}, dir.path());
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    std::size_t at = run.out.find("formats:");
    ASSERT_NE(at, std::string::npos) << run.out;
    std::istringstream line(run.out.substr(at + 8));
    std::set<std::string> formats;
    for (std::string word; line >> word;) formats.insert(word);
    for (const char* own : {"wav", "aiff", "rf64", "w64", "caf"}) EXPECT_EQ(formats.count(own), 1u) << own;
    for (const char* external : {"flac", "oga", "ogg", "opus", "mp3"}) {
        EXPECT_EQ(formats.count(external), 0u) << external;
    }
}

TEST(WindowsAudioLibs, SaysWhyLibsndfileRefusesAFile) {
    REQUIRE_CHECK_EXE();
    TempDir dir;
    dir.write("in.wav", "ID3\x03 this is no sound file at all");
    ToolResult run = run_tool(check_exe, {"in.wav", "8000"}, dir.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out.rfind("libsndfile: ", 0), 0u) << run.out;
    EXPECT_GT(run.out.size(), std::string("libsndfile: \r\n").size()) << run.out;
}

// Windows' own DLLs, which every machine has; the compiler's runtime and the
// libraries are linked in.
const std::set<std::string> system_dlls = {"KERNEL32.dll", "msvcrt.dll"};

TEST(WindowsExecutables, ImportOnlyWindowsOwnDlls) {
    REQUIRE_TOOL("x86_64-w64-mingw32-objdump");
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(WINDOWS_BUILD_DIR)) {
        if (entry.path().extension() != ".exe") continue;
        ++seen;
        std::string exe = entry.path().string();
        ToolResult dump = run_limited({"x86_64-w64-mingw32-objdump", "-p", exe}, WINDOWS_BUILD_DIR);
        ASSERT_EQ(dump.status, 0) << exe << dump.err;
        std::istringstream lines(dump.out);
        int dlls = 0;
        for (std::string line; std::getline(lines, line);) {
            std::size_t at = line.find("DLL Name: ");
            if (at == std::string::npos) continue;
            ++dlls;
            std::string dll = line.substr(at + 10);
            EXPECT_EQ(system_dlls.count(dll), 1u) << entry.path().filename() << " imports " << dll;
        }
        EXPECT_GT(dlls, 0) << exe << ": no imports read from objdump";
    }
    EXPECT_GE(seen, 3) << "no tools' .exe files in " << WINDOWS_BUILD_DIR;
}

}  // namespace
