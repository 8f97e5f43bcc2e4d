// A pause is a pause: a clip whose every sample lies within two steps of its
// source's resolution (rounding and dither, no signal) is written as digital
// silence and reported so, whether it would be copied or converted; a quiet
// signal just past that stays a signal, and digital silence is copied still.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "romfix_run.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"
#include "wording.hpp"

namespace {

const char* const pause_line =
    "  無音:全ｻﾝﾌﾟﾙが入力の分解能で±2ｽﾃｯﾌﾟ以内(丸めとﾃﾞｨｻﾞだけ)なのでﾃﾞｼﾞﾀﾙ無音(全て0)として書く";

// A pattern of the steps from -top to top, as dither spreads them.
std::vector<std::int16_t> steps(std::size_t n, int top) {
    std::vector<std::int16_t> samples(n);
    for (std::size_t k = 0; k < n; ++k) samples[k] = static_cast<std::int16_t>(static_cast<int>(k * 7 % (2 * top + 1)) - top);
    return samples;
}

// Within two steps but for a sample at -3 now and then: a signal, told by
// its lowest samples alone.
std::vector<std::int16_t> lower_now_and_then(std::size_t n) {
    std::vector<std::int16_t> samples = steps(n, 2);
    for (std::size_t k = 0; k < n; k += 50) samples[k] = -3;
    return samples;
}

std::string mono8_steps(std::size_t n, int top) {
    std::string bytes;
    for (std::int16_t v : steps(n, top)) bytes += static_cast<char>(128 + v);
    return mono8(bytes);
}

struct PauseCase {
    const char* name;
    std::string clip;        // clip.wav
    bool pause;              // reported as a pause
    bool zeros;              // the new file's samples all 0
    const char* processing;  // the 処理 line's start: ﾓﾉﾗﾙ化 (converted) or wav2rom (copied)
    std::size_t samples;     // in the new file
};

void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class RomfixPause : public testing::TestWithParam<PauseCase> {};

TEST_P(RomfixPause, IsWrittenAsDigitalSilenceAndSaidSo) {
    const PauseCase& c = GetParam();
    TempDir dir;
    dir.write("clip.wav", c.clip);
    dir.write("list.txt", "clip.wav\n");
    ToolResult r = run_romfix({"list.txt", "8000", "out"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(report_lines(r.out, "  無音:"),
              c.pause ? std::vector<std::string>{cp932(pause_line)} : std::vector<std::string>{});
    std::vector<std::string> processing = report_lines(r.out, "  処理:");
    ASSERT_EQ(processing.size(), 1u);
    EXPECT_EQ(processing[0].find(cp932(c.processing)), std::string(cp932("  処理:")).size()) << r.out;
    std::string written = dir.read("out/clip_8000.wav");
    if (std::string(c.processing) == "wav2rom") {
        EXPECT_TRUE(written == c.clip) << "not the clip's own bytes";
        return;
    }
    std::vector<std::int16_t> samples = fixed_samples(written, 8000);
    ASSERT_EQ(samples.size(), c.samples);
    bool silent = std::all_of(samples.begin(), samples.end(), [](std::int16_t v) { return v == 0; });
    EXPECT_EQ(silent, c.zeros);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RomfixPause,
    testing::Values(
        PauseCase{"TwoStepsOf16BitsConverted", mono16(16000, steps(8000, 2)), true, true, "ﾓﾉﾗﾙ化", 4000},
        PauseCase{"TwoStepsOf16BitsAtTheRate", mono16(8000, steps(8000, 2)), true, true, "ﾓﾉﾗﾙ化", 8000},
        PauseCase{"OneStepOfStereo", wav16(16000, 2, steps(8000, 1)), true, true, "ﾓﾉﾗﾙ化", 2000},
        PauseCase{"TwoStepsOf8BitsAtTheRate", mono8_steps(4000, 2), true, true, "ﾓﾉﾗﾙ化", 4000},
        PauseCase{"ThreeStepsOf16BitsConverted", mono16(16000, steps(8000, 3)), false, false, "ﾓﾉﾗﾙ化", 4000},
        PauseCase{"ThreeStepsOf16BitsAtTheRate", mono16(8000, steps(8000, 3)), false, false, "wav2rom", 8000},
        PauseCase{"ThreeStepsBelowZeroOnlyConverted", wav16(16000, 2, lower_now_and_then(16000)), false, false,
                  "ﾓﾉﾗﾙ化", 4000},
        PauseCase{"ThreeStepsOf8BitsAtTheRate", mono8_steps(4000, 3), false, false, "wav2rom", 4000},
        PauseCase{"DigitalSilenceAtTheRate", mono16(8000, std::vector<std::int16_t>(4000, 0)), false, true, "wav2rom", 4000},
        PauseCase{"DigitalSilenceConverted", mono16(16000, std::vector<std::int16_t>(8000, 0)), false, true, "ﾓﾉﾗﾙ化", 4000}));

// sox's own pause: silence made at 16 bits, which its default dither turns
// into steps of -1, 0 and +1.
TEST(RomfixPause, SoxsDitheredSilenceIsSilence) {
    REQUIRE_TOOL("sox");
    TempDir dir;
    ToolResult made = run_limited({"sox", "-n", "-r", "16000", "-b", "16", "-c", "1", "pause.wav", "trim", "0", "0.5"},
                                  dir.path());
    ASSERT_EQ(made.status, 0) << made.err;
    std::vector<std::int16_t> dithered = fixed_samples(dir.read("pause.wav"), 16000);
    ASSERT_TRUE(std::any_of(dithered.begin(), dithered.end(), [](std::int16_t v) { return v != 0; }));
    dir.write("list.txt", "pause.wav\n");
    ToolResult r = run_romfix({"list.txt", "8000", "out"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(report_lines(r.out, "  無音:"), std::vector<std::string>{cp932(pause_line)});
    std::vector<std::int16_t> samples = fixed_samples(dir.read("out/pause_8000.wav"), 8000);
    EXPECT_EQ(samples.size(), 4000u);
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](std::int16_t v) { return v == 0; }));
}

// A pattern repeated to n samples (bytes).
std::vector<std::int16_t> repeated(std::size_t n, const std::vector<std::int16_t>& pattern) {
    std::vector<std::int16_t> samples(n);
    for (std::size_t k = 0; k < n; ++k) samples[k] = pattern[k % pattern.size()];
    return samples;
}

std::string repeated8(std::size_t n, const std::string& pattern) {
    std::string bytes(n, '\0');
    for (std::size_t k = 0; k < n; ++k) bytes[k] = pattern[k % pattern.size()];
    return bytes;
}

std::string eight_bits_at_16000(const std::string& bytes) {
    Wav wav;
    wav.bits = 8;
    wav.rate = 16000;
    wav.data = bytes;
    return wav_bytes(wav);
}

struct Judged {
    const char* name;
    std::string clip;  // at 16,000 Hz: the converter's groups at 8000 are pairs of frames
    bool pause;        // by the raw samples, as romfix judges
};

// romplan warns of a pause exactly where romfix writes one: both judge the
// source's raw samples, every channel's, not the converter's group averages,
// which a step too loud can pass (3 and -1 average to 1).
TEST(RomplanAndRomfix, JudgeAPauseByTheSameSamples) {
    const std::vector<Judged> rows = {
        {"ThreeStepsAveragedToOne", mono16(16000, repeated(8000, {3, -1, -3, 1})), false},
        {"OneLoudSampleAveragedAway", mono16(16000, repeated(8000, {1, -1, 0, 1, 5, -3, -1, 0})), false},
        {"ThreeStepsOfStereoAveragedAcrossChannels", wav16(16000, 2, repeated(8000, {3, -1, 1, 1, -3, 1, -1, -1})), false},
        {"EightBitThreeStepsAveragedToOne", eight_bits_at_16000(repeated8(4000, "\x83\x7f\x7d\x81")), false},
        {"TwoStepsAveraged", mono16(16000, steps(8000, 2)), true},
        {"TwoStepsOfStereo", wav16(16000, 2, steps(8000, 2)), true},
        {"EightBitTwoSteps", eight_bits_at_16000(mono8_steps(4000, 2).substr(44)), true},
    };
    for (const Judged& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        dir.write("clip.wav", row.clip);
        dir.write("list.txt", "clip.wav\n");
        ToolResult plan = run_romplan({"list.txt", "8000", "16"}, dir.path());
        ASSERT_EQ(plan.status, 0) << plan.out;
        unsigned bits = row.clip[34] == 8 ? 8 : 16;
        EXPECT_EQ(line_starting(plan.out, "  警告:ほぼ無音"), row.pause ? cp932(worded("msg_plan_warn_pause", bits)) : "")
            << plan.out;
        ToolResult fixed = run_romfix({"list.txt", "8000", "out"}, dir.path());
        ASSERT_EQ(fixed.status, 0) << fixed.out;
        EXPECT_EQ(report_lines(fixed.out, "  無音:"),
                  row.pause ? std::vector<std::string>{cp932(pause_line)} : std::vector<std::string>{});
    }
}

}  // namespace
