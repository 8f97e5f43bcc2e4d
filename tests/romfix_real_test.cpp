// romfix on files the tools people record with write: each made into a clip
// that romplan says converts at exactly the rate, and that wav2rom takes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "real_tools.hpp"
#include "romfix_run.hpp"
#include "tool_run.hpp"
#include "wasm_differences.hpp"
#include "wording.hpp"

namespace {

struct RealFile {
    const char* name;
    std::vector<std::string> make;  // writes the file named by listed
    const char* listed;
    const char* container;          // the format line's first part, as libsndfile names it
};

void PrintTo(const RealFile& f, std::ostream* os) { *os << f.name; }

// Two sines, on two channels where there are two: what each row's sox writes.
std::vector<std::string> sox_tone(const std::vector<std::string>& format, const std::string& file) {
    return sox_synth(format, file, "0.3 sine 440 sine 5000");
}

std::vector<std::string> ffmpeg_tone(const std::string& file) { return ffmpeg_sine(440, 22050, "0.3", {}, file); }

// The time line's samples before and after, at their rates, agree within one sample.
void expect_same_duration(const std::vector<std::string>& lines) {
    ASSERT_EQ(lines.size(), 1u);
    std::string line = utf8_of_cp932(lines[0]);
    unsigned long long before = 0, after = 0;
    unsigned from = 0, to = 0;
    std::size_t first = line.find('(');
    std::size_t second = line.find('(', first + 1);
    ASSERT_NE(second, std::string::npos) << line;
    ASSERT_EQ(std::sscanf(line.c_str() + first + 1, "%llu", &before), 1) << line;
    ASSERT_EQ(std::sscanf(line.c_str() + line.find(' ', first) + 1, "%uHz", &from), 1) << line;
    ASSERT_EQ(std::sscanf(line.c_str() + second + 1, "%llu", &after), 1) << line;
    ASSERT_EQ(std::sscanf(line.c_str() + line.find(' ', second) + 1, "%uHz", &to), 1) << line;
    double expected = static_cast<double>(before) * to / from;
    EXPECT_LE(std::fabs(static_cast<double>(after) - expected), 1.0) << line;
}

class RomfixRealFiles : public testing::TestWithParam<RealFile> {};

void check_at(const TempDir& dir, const RealFile& f, const std::string& rate, const std::string& bits) {
    std::string out = "fixed_" + rate;
    ToolResult fixed = run_romfix({"list.txt", rate, out}, dir.path());
    ASSERT_EQ(fixed.status, 0) << fixed.out;
    EXPECT_EQ(fixed.err, "");
    std::vector<std::string> format = report_lines(fixed.out, "  形式:");
    ASSERT_EQ(format.size(), 1u) << fixed.out;
    EXPECT_EQ(format[0].rfind(cp932("  形式:") + f.container, 0), 0u) << format[0];
    expect_same_duration(report_lines(fixed.out, "  時間:"));
    ToolResult plan = run_romplan({out + "/list.txt", rate, bits}, dir.path());
    EXPECT_EQ(plan.status, 0) << plan.out;
    const std::string converts = said("msg_plan_verdict_ok");
    EXPECT_EQ(report_lines(plan.out, "  判定:"), std::vector<std::string>{converts.substr(0, converts.find("\r\n"))})
        << plan.out;
    EXPECT_EQ(report_lines(plan.out, "  警告:長さ").size(), 0u) << plan.out;
    std::vector<std::string> times = report_lines(plan.out, "  時間:");
    ASSERT_EQ(times.size(), 1u) << plan.out;
    EXPECT_NE(times[0].find(cp932(" 0.0%同じ長さ、0.0%同じ速さで鳴る")), std::string::npos) << times[0];
    ToolResult conv = run_wav2rom({out + ".hex", out + ".vos", out + "/list.txt", rate, bits}, dir.path());
    EXPECT_EQ(conv.status, 0) << conv.out;
}

// The containers whose samples libsndfile decodes through a library of its own.
bool needs_codec(const std::string& container) {
    return container == "FLAC" || container == "OGG" || container == "MPEG";
}

TEST_P(RomfixRealFiles, BecomeClipsThatConvertAtExactlyTheRate) {
    REQUIRE_TOOL("sox");
    REQUIRE_TOOL("ffmpeg");
    REQUIRE_TOOL("espeak-ng");
    const RealFile& f = GetParam();
    if (needs_codec(f.container)) SKIP_ON_WASM(wasm_lacks::codecs);
    TempDir dir;
    ASSERT_NO_FATAL_FAILURE(make_input(dir, f.make));
    if (std::string(f.name) == "Mp3NamedWav") std::filesystem::rename(dir / "m.mp3", dir / f.listed);
    dir.write("list.txt", std::string(f.listed) + "\n");
    check_at(dir, f, "8000", "8");
    check_at(dir, f, "16000", "12");
}

INSTANTIATE_TEST_SUITE_P(
    Table, RomfixRealFiles,
    testing::Values(
        RealFile{"Sox24Bit", sox_tone({"-r", "44100", "-b", "24", "-c", "2"}, "in.wav"), "in.wav", "WAV"},
        RealFile{"SoxFloat", sox_tone({"-r", "48000", "-e", "floating-point", "-b", "32"}, "in.wav"), "in.wav", "WAV"},
        RealFile{"SoxThreeChannels", sox_tone({"-r", "32000", "-b", "16", "-c", "3"}, "in.wav"), "in.wav", "WAV"},
        RealFile{"SoxAlaw", sox_tone({"-r", "8000", "-e", "a-law"}, "in.wav"), "in.wav", "WAV"},
        RealFile{"SoxUlaw", sox_tone({"-r", "11025", "-e", "u-law"}, "in.wav"), "in.wav", "WAV"},
        RealFile{"SoxAiff", sox_tone({"-r", "44100", "-b", "16"}, "in.aiff"), "in.aiff", "AIFF"},
        RealFile{"SoxFlac", sox_tone({"-r", "96000", "-b", "24", "-c", "2"}, "in.flac"), "in.flac", "FLAC"},
        RealFile{"SoxOgg", sox_tone({"-r", "44100", "-c", "2"}, "in.ogg"), "in.ogg", "OGG"},
        RealFile{"FfmpegListChunk", ffmpeg_tone("in.wav"), "in.wav", "WAV"},
        RealFile{"FfmpegMp3", ffmpeg_tone("in.mp3"), "in.mp3", "MPEG"},
        RealFile{"FfmpegMp3WithoutItsCount", ffmpeg_sine(440, 22050, "0.3", {"-write_xing", "0"}, "in.mp3"),
                 "in.mp3", "MPEG"},
        RealFile{"EspeakSpeech", espeak("in.wav", "ready"), "in.wav", "WAV"},
        RealFile{"Mp3NamedWav", sox_tone({"-r", "44100", "-c", "2"}, "m.mp3"), "song.wav", "MPEG"}));

}  // namespace

namespace {

// ffmpeg's Xing frame counts the stream's frames, and libsndfile reports that
// count: a stream cut short is refused, its count and the frames read given.
TEST(RomfixRealFiles, AnMp3CutShortOfItsOwnCountIsRefused) {
    REQUIRE_TOOL("ffmpeg");
    SKIP_ON_WASM(wasm_lacks::codecs);
    TempDir dir;
    ASSERT_NO_FATAL_FAILURE(make_input(dir, ffmpeg_sine(440, 44100, "2", {}, "whole.mp3")));
    std::string mp3 = dir.read("whole.mp3");
    dir.write("cut.mp3", mp3.substr(0, mp3.size() / 2));
    dir.write("list.txt", "whole.mp3\ncut.mp3\n");
    ToolResult r = run_romfix({"list.txt", "8000", "out"}, dir.path());
    EXPECT_EQ(r.status, 1) << r.out;
    std::vector<std::string> errors = report_lines(r.out, "  ｴﾗｰ:");
    ASSERT_EQ(errors.size(), 1u) << r.out;
    EXPECT_EQ(errors[0].rfind(cp932("  ｴﾗｰ:読めたﾌﾚｰﾑ数が宣言より少ない 宣言:88200 読込み:"), 0), 0u)
        << utf8_of_cp932(errors[0]);
    EXPECT_EQ(names_in(dir / "out"), std::set<std::string>{"whole_8000.wav"});
}

// libmpg123 prints a line on standard error for each bad frame; romfix's
// standard error stays empty, its console telling what became of the clip.
TEST(RomfixRealFiles, ADamagedMp3LeavesStandardErrorEmpty) {
    REQUIRE_TOOL("sox");
    TempDir dir;
    ASSERT_NO_FATAL_FAILURE(make_input(dir, sox_synth({"-r", "44100", "-c", "2"}, "m.mp3", "1 sine 440")));
    std::string mp3 = dir.read("m.mp3");
    for (std::size_t at = 200; at < mp3.size(); at += 31) mp3[at] = static_cast<char>(mp3[at] ^ 0x5A);
    dir.write("m.mp3", mp3);
    dir.write("list.txt", "m.mp3\n");
    ToolResult r = run_romfix({"list.txt", "8000", "out"}, dir.path());
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(report_lines(r.out, "[001]").size(), 1u) << r.out;
    EXPECT_EQ(report_lines(r.out, "合計").size(), 1u) << r.out;
}

}  // namespace
