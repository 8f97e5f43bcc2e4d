// The phase of romfix's filter: a click's pre-ringing in each phase, as the
// man page states it, and the same bytes from run to run in each, whatever
// the order of the clips.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "romfix_run.hpp"
#include "signals.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"

namespace {

// One sample at 0.9 in a second of silence, as 32-bit float.
std::string click(std::uint32_t rate) {
    std::string data(rate * 4, '\0');
    float v = 0.9f;
    std::uint32_t bits;
    std::memcpy(&bits, &v, 4);
    for (int b = 0; b < 4; ++b) data[rate / 2 * 4 + b] = static_cast<char>(bits >> (8 * b) & 0xFF);
    Wav wav;
    wav.format = 3;
    wav.bits = 32;
    wav.rate = rate;
    wav.data = data;
    return wav_bytes(wav);
}

// How long before the peak the output first passes db below it, in ms.
double ringing_before(const std::vector<std::int16_t>& out, std::uint32_t rate, double db) {
    std::size_t peak = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (std::abs(out[i]) > std::abs(out[peak])) peak = i;
    }
    double threshold = std::abs(out[peak]) * std::pow(10.0, db / 20);
    std::size_t first = 0;
    while (std::abs(out[first]) <= threshold) ++first;
    return 1000.0 * static_cast<double>(peak - first) / rate;
}

struct PhaseCase {
    const char* phase;
    double most_at_40;  // ms before the peak above -40 dB, at most
    double most_at_60;
    double least_at_60;  // and at least, so that the phase asked is the one made
};

class RomfixPhase : public testing::TestWithParam<PhaseCase> {};

TEST_P(RomfixPhase, RingsBeforeAClickNoLongerThanTheManPageSays) {
    const PhaseCase& c = GetParam();
    TempDir dir;
    dir.write("click.wav", click(44100));
    dir.write("list.txt", "click.wav\n");
    ToolResult r = run_romfix({"--phase", c.phase, "list.txt", "8000", "out"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.out;
    std::vector<std::int16_t> out = fixed_samples(dir.read("out/click_8000.wav"), 8000);
    double at_40 = ringing_before(out, 8000, -40);
    double at_60 = ringing_before(out, 8000, -60);
    EXPECT_LE(at_40, c.most_at_40) << c.phase;
    EXPECT_LE(at_60, c.most_at_60) << c.phase;
    EXPECT_GE(at_60, c.least_at_60) << c.phase;
    std::printf("%s: %.3f ms above -40 dB, %.3f ms above -60 dB\n", c.phase, at_40, at_60);
}

// The clips of one list in one order, then again in the other: each clip's
// bytes are the same in both runs, as nothing of one clip reaches the next.
TEST_P(RomfixPhase, GivesTheSameBytesInEitherOrder) {
    const PhaseCase& c = GetParam();
    TempDir dir;
    dir.write("a.wav", tone_wav(44100, 2, 44100, {{440, 0.3}, {3000, 0.2}}));
    dir.write("b.wav", click(22050));
    dir.write("c.wav", mono16(16000, noise16(16000, 7)));
    dir.write("ahead.txt", "a.wav\nb.wav\nc.wav\n");
    dir.write("back.txt", "c.wav\nb.wav\na.wav\n");
    ASSERT_EQ(run_romfix({"--phase", c.phase, "ahead.txt", "8000", "one"}, dir.path()).status, 0);
    ASSERT_EQ(run_romfix({"--phase", c.phase, "back.txt", "8000", "two"}, dir.path()).status, 0);
    ASSERT_EQ(run_romfix({"--phase", c.phase, "ahead.txt", "8000", "three"}, dir.path()).status, 0);
    for (const char* name : {"a_8000.wav", "b_8000.wav", "c_8000.wav"}) {
        std::string first = dir.read(std::string("one/") + name);
        EXPECT_EQ(first, dir.read(std::string("two/") + name)) << name;
        EXPECT_EQ(first, dir.read(std::string("three/") + name)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RomfixPhase,
                         testing::Values(PhaseCase{"linear", 3.9, 11.9, 9.6},
                                         PhaseCase{"intermediate", 0.3, 0.6, 0.3},
                                         PhaseCase{"minimum", 0.3, 0.45, 0.3}),
                         [](const testing::TestParamInfo<PhaseCase>& info) { return std::string(info.param.phase); });

// What each phase's report says, in both languages; a phase romfix has not
// is refused before anything is written.
struct PhaseWords {
    const char* phase;
    const char* japanese;
    const char* english;
};

class RomfixPhaseWords : public testing::TestWithParam<PhaseWords> {};

TEST_P(RomfixPhaseWords, AreReportedInEitherLanguage) {
    const PhaseWords& c = GetParam();
    TempDir dir;
    dir.write("a.wav", tone_wav(22050, 1, 2205, {{440, 0.3}}));
    dir.write("list.txt", "a.wav\n");
    std::vector<std::string> phase;
    if (*c.phase) phase = {"--phase", c.phase};
    std::vector<std::string> ja = phase, en = {"env", "WAV2ROM_LANG=en", "WAV2ROM_CONSOLE=utf-8", tool_path("ROMFIX")};
    ja.insert(ja.end(), {"list.txt", "8000", "ja"});
    en.insert(en.end(), phase.begin(), phase.end());
    en.insert(en.end(), {"list.txt", "8000", "en"});
    ToolResult j = run_romfix(ja, dir.path());
    ToolResult e = run_limited(en, dir.path());
    ASSERT_EQ(j.status, 0) << j.out;
    ASSERT_EQ(e.status, 0) << e.out;
    EXPECT_EQ(report_lines(j.out, "  処理:"),
              std::vector<std::string>{cp932(std::string("  処理:ﾓﾉﾗﾙ化、ﾘｻﾝﾌﾟﾙ(libsoxr 高品質 広帯域 ") + c.japanese +
                                             ")、最大値を全振幅の直下へ、16ﾋﾞｯﾄ化(TPDFﾃﾞｨｻﾞ)")});
    EXPECT_EQ(report_lines(e.out, "  Done:"),
              std::vector<std::string>{std::string("  Done: mixed to mono, resampled (libsoxr high quality, wide "
                                                   "passband, ") +
                                       c.english +
                                       "), its peak brought just under full scale, reduced to 16 bits (TPDF dither)"});
}

INSTANTIATE_TEST_SUITE_P(Table, RomfixPhaseWords,
                         testing::Values(PhaseWords{"", "最小位相", "minimum phase"},
                                         PhaseWords{"minimum", "最小位相", "minimum phase"},
                                         PhaseWords{"intermediate", "中間位相", "intermediate phase"},
                                         PhaseWords{"linear", "直線位相", "linear phase"}),
                         [](const testing::TestParamInfo<PhaseWords>& info) {
                             return std::string(*info.param.phase ? info.param.phase : "Default");
                         });

TEST(RomfixPhaseOption, AnUnknownPhaseIsRefusedBeforeAnythingIsWritten) {
    TempDir dir;
    dir.write("a.wav", tone_wav(22050, 1, 2205, {{440, 0.3}}));
    dir.write("list.txt", "a.wav\n");
    ToolResult j = run_romfix({"--phase", "steep", "list.txt", "8000", "out"}, dir.path());
    EXPECT_EQ(j.status, 1);
    EXPECT_EQ(j.out, cp932("--phaseの値が不正:steep (minimum、intermediate、linearのどれか)\n"));
    ToolResult e = run_limited({"env", "WAV2ROM_LANG=en", tool_path("ROMFIX"), "--phase", "Linear", "list.txt", "8000",
                                "out"},
                               dir.path());
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(e.out, "The value of --phase is not valid: Linear (give minimum, intermediate or linear)\r\n");
    EXPECT_FALSE(dir.exists("out"));
}

}  // namespace
