// romplan on files the tools people record with write: each described as it
// is; each sox command it suggests, run, gives a file it then accepts, and
// what romfix reads is pointed to romfix's one command for the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "real_tools.hpp"
#include "tool_run.hpp"
#include "wording.hpp"

namespace {

// One line of UTF-8 text as the tools print it, its line end included.
std::string line_text(const std::string& utf8) { return cp932(utf8 + "\n"); }

// What romplan advises: nothing, a sox command, or romfix.
enum class Advice { none, sox, romfix };

// One row of the table. Rows are filled by position, so the order of the fields must not change
// without changing the rows; pause_bits stands last so that a row without a pause can leave it
// out.
struct RealFile {
    const char* name;
    // An argument vector, program first, as in {"cp", "m.mp3", "in.wav"}. Whatever it runs, the
    // result must be called in.wav, the one name the list holds.
    std::vector<std::string> make;  // writes in.wav (from m.mp3 for the MP3 one)
    // Kept as text because it is pasted as it stands into the romplan arguments and into the
    // expected names, such as list_8000 and in_8000.wav.
    const char* rate;               // P2
    std::string kind;               // the format line, UTF-8
    // Exit status 1 when true, status 0 and the OK verdict when false. It is independent of the
    // advice: EspeakSpeech is accepted and still pointed to romfix.
    bool refused;
    Advice advice;
    unsigned pause_bits = 0;  // warned of as a pause of dither at these bits, 0 for none
};

// googletest finds this by argument lookup and prints the row's name in place of a dump of the
// struct's bytes.
void PrintTo(const RealFile& f, std::ostream* os) { *os << f.name; }

// Holds no state of its own; both tables below instantiate it, so a change to the test body
// applies to the two alike.
class RomplanRealFiles : public testing::TestWithParam<RealFile> {};

std::vector<std::string> sox_tone(const std::vector<std::string>& format) {
    return sox_synth(format, "in.wav", "0.2 sine 440");
}

std::vector<std::string> ffmpeg_tone(unsigned rate, const std::vector<std::string>& options) {
    return ffmpeg_sine(440, rate, "0.2", options, "in.wav");
}

// sox's tone in another format, named in.wav all the same.
std::vector<std::string> sox_typed(const std::string& type, const std::vector<std::string>& format = {"-b", "16"}) {
    // The type goes last and is always spelled out, since sox would otherwise choose WAV from the
    // .wav name. With the default format, "aiff" gives -r 16000 -b 16 -t aiff; rows that pass {}
    // leave the sample size to the format.
    std::vector<std::string> options = {"-r", "16000"};
    options.insert(options.end(), format.begin(), format.end());
    options.push_back("-t");
    options.push_back(type);
    return sox_tone(options);
}

// What romfix reads and wav2rom refuses: the format line and the pointer.
RealFile for_romfix(const char* name, std::vector<std::string> make, const char* kind) {
    // The kind is a wording key here, looked up at once, while RealFile holds the text itself. The
    // pause bits stay 0, so these rows also demand that no pause warning appears.
    return RealFile{name, std::move(make), "8000", wording(kind), true, Advice::romfix};
}

TEST_P(RomplanRealFiles, AreDescribedAndTheSuggestedCommandFixesThem) {
    // All three tools are required for every row, whichever one the row's command runs.
    REQUIRE_TOOL("sox");
    REQUIRE_TOOL("ffmpeg");
    REQUIRE_TOOL("espeak-ng");
    const RealFile& f = GetParam();
    TempDir dir;
    // This row's own command merely copies m.mp3, so the MP3 has to exist before it runs. The row
    // is picked by its name: rename it in the table and this step is silently passed over.
    if (std::string(f.name) == "Mp3NamedWav") {
        SCOPED_TRACE("sox writes MP3 with libsox-fmt-mp3");
        ASSERT_NO_FATAL_FAILURE(make_input(dir, sox_synth({"-r", "44100", "-c", "2"}, "m.mp3", "0.3 sine 440")));
    }
    // A fatal assertion inside a helper returns from that helper alone; the wrapper ends the test
    // here, before romplan is run on an input that was not made.
    ASSERT_NO_FATAL_FAILURE(make_input(dir, f.make));
    dir.write("list.txt", "in.wav\n");
    ToolResult plan = run_romplan({"list.txt", f.rate, "16"}, dir.path());
    EXPECT_EQ(plan.status, f.refused ? 1 : 0) << plan.out;
    EXPECT_EQ(line_starting(plan.out, "  形式:"), cp932(f.kind));
    if (!f.refused) {
        EXPECT_EQ(line_starting(plan.out, "  判定:"), said("msg_plan_verdict_ok"));
    }
    // Checked for every row: with pause_bits at 0 the expected text is empty, so an unwanted
    // warning fails too.
    EXPECT_EQ(line_starting(plan.out, "  警告:ほぼ無音"), f.pause_bits ? said("msg_plan_warn_pause", f.pause_bits) : "");
    // The indent tells the two apart: the line with two spaces belongs to the clip, the one at the
    // margin is the single romfix command for the whole list.
    std::string fix = line_starting(plan.out, "  対策:");
    std::string romfix = line_starting(plan.out, "対策:romfix");
    if (f.advice == Advice::none) {
        // Joined, the two are empty only if neither line was printed.
        EXPECT_EQ(fix + romfix, "");
        return;
    }
    if (f.advice == Advice::romfix) {
        EXPECT_EQ(fix, said("msg_plan_fix_romfix"));
        // For a rate of 8000 this is romfix 'list.txt' 8000 'list_8000'. The command is compared
        // as text and not run here.
        EXPECT_EQ(romfix, line_text(std::string("対策:romfix 'list.txt' ") + f.rate + " 'list_" + f.rate + "'"));
        return;
    }
    EXPECT_EQ(romfix, "");
    ASSERT_NE(fix, "") << "no command for a refused file";
    // Cuts the label and the two bytes of the CR LF line end. The label is measured in cp932,
    // where it takes 7 bytes against 9 in UTF-8. An empty line would make substr throw, hence the
    // assertion before it.
    std::string command = fix.substr(cp932("  対策:").size(), fix.size() - cp932("  対策:").size() - 2);
    EXPECT_EQ(command.rfind("sox ", 0), 0u) << command;
    // Run through sh in the clip's folder, so that the quoting and relative names of the printed
    // command are tested as a user would paste them.
    ToolResult ran = run_limited({"sh", "-c", command}, dir.path());
    ASSERT_EQ(ran.status, 0) << command << ": " << ran.err;
    // Replaces the list with the name the command must have written, in_8000.wav for a rate of
    // 8000; a command that names its output otherwise fails in the second run.
    dir.write("list.txt", std::string("in_") + f.rate + ".wav\n");
    ToolResult again = run_romplan({"list.txt", f.rate, "16"}, dir.path());
    EXPECT_EQ(again.status, 0) << again.out;
    EXPECT_EQ(line_starting(again.out, "  判定:"), said("msg_plan_verdict_ok"));
    // A warning leaves the status at 0, so the checks above would not notice it.
    EXPECT_EQ(line_starting(again.out, "  警告:長さ"), "") << "the fixed file still plays off its rate";
}

// Accepted rows still differ in advice. 48000 / 8000 is exactly 6 and expects none, while 22050 /
// 8000 is 2.75625 and expects romfix. The two pause rows have whole ratios, 2 and 1, and get
// romfix for their dither. The sox command is expected for the two ADPCM rows alone.
INSTANTIATE_TEST_SUITE_P(
    Tools, RomplanRealFiles,
    testing::Values(
        RealFile{"Sox24Bit", sox_tone({"-r", "16000", "-b", "24"}), "8000",
                 wav_kind(16000, 1, 24, "msg_plan_word_pcm", true), true, Advice::romfix},
        RealFile{"SoxFloat", sox_tone({"-r", "22050", "-e", "floating-point", "-b", "32"}), "8000",
                 wav_kind(22050, 1, 32, "msg_plan_word_float"), true, Advice::romfix},
        RealFile{"SoxThreeChannels", sox_tone({"-r", "16000", "-b", "16", "-c", "3"}), "16000",
                 wav_kind(16000, 3, 16, "msg_plan_word_pcm", true), true, Advice::romfix},
        RealFile{"SoxALaw", sox_tone({"-r", "8000", "-e", "a-law"}), "8000",
                 wav_kind(8000, 1, 8, "msg_plan_word_alaw"), true, Advice::romfix},
        RealFile{"SoxMuLaw", sox_tone({"-r", "8000", "-e", "u-law"}), "4000",
                 wav_kind(8000, 1, 8, "msg_plan_word_mulaw"), true, Advice::romfix},
        RealFile{"SoxImaAdpcm", sox_tone({"-r", "16000", "-e", "ima-adpcm"}), "8000",
                 wav_kind(16000, 1, 4, "msg_plan_word_adpcm"), true, Advice::sox},
        RealFile{"SoxMsAdpcm", sox_tone({"-r", "22050", "-e", "ms-adpcm"}), "16000",
                 wav_kind(22050, 1, 4, "msg_plan_word_adpcm"), true, Advice::sox},
        RealFile{"FfmpegWithListChunk", ffmpeg_tone(22050, {"-c:a", "pcm_s16le"}), "16000",
                 wav_kind(22050, 1, 16, "msg_plan_word_pcm"), false, Advice::romfix},
        RealFile{"FfmpegAtAnEvenRatio", ffmpeg_tone(48000, {"-ac", "2", "-c:a", "pcm_u8"}), "8000",
                 wav_kind(48000, 2, 8, "msg_plan_word_pcm"), false, Advice::none},
        RealFile{"EspeakSpeech", espeak("in.wav", "ready"), "8000",
                 wav_kind(22050, 1, 16, "msg_plan_word_pcm"), false, Advice::romfix},
        RealFile{"Mp3NamedWav", {"cp", "m.mp3", "in.wav"}, "8000", wording("msg_plan_kind_mp3"), true, Advice::romfix},
        // A pause as sox writes one, a step of dither either side: wav2rom
        // takes it, and would stretch the dither; digital silence stays silence.
        RealFile{"SoxPause16Bit", sox_synth({"-r", "16000", "-b", "16"}, "in.wav", "0.2 sine 440 vol 0"), "8000",
                 wav_kind(16000, 1, 16, "msg_plan_word_pcm"), false, Advice::romfix, 16},
        RealFile{"SoxPause8Bit", sox_synth({"-r", "8000", "-b", "8"}, "in.wav", "0.2 sine 440 vol 0"), "8000",
                 wav_kind(8000, 1, 8, "msg_plan_word_pcm"), false, Advice::romfix, 8},
        RealFile{"FfmpegDigitalSilence",
                 ffmpeg({"-f", "lavfi", "-i", "anullsrc=r=8000:cl=mono", "-t", "0.2", "-c:a", "pcm_s16le", "in.wav"}),
                 "8000", wav_kind(8000, 1, 16, "msg_plan_word_pcm"), false, Advice::none}),
    [](const testing::TestParamInfo<RealFile>& info) { return std::string(info.param.name); });

// Every format of libsndfile's that sox or ffmpeg writes and that has a mark
// at its start, named .wav as a slip would name it.
INSTANTIATE_TEST_SUITE_P(
    OtherFormats, RomplanRealFiles,
    testing::Values(
        for_romfix("SoxAiff", sox_typed("aiff"), "msg_plan_kind_aiff"),
        for_romfix("SoxAifc", sox_typed("aifc"), "msg_plan_kind_aifc"),
        for_romfix("SoxAu", sox_typed("au"), "msg_plan_kind_au"),
        for_romfix("SoxCaf", sox_typed("caf"), "msg_plan_kind_caf"),
        for_romfix("SoxW64", sox_typed("w64"), "msg_plan_kind_w64"),
        for_romfix("SoxRifx", sox_typed("wav", {"-b", "16", "-B"}), "msg_plan_kind_rifx"),
        for_romfix("SoxVoc", sox_typed("voc"), "msg_plan_kind_voc"),
        for_romfix("SoxFlac", sox_typed("flac"), "msg_plan_kind_flac"),
        for_romfix("SoxOgg", sox_typed("ogg", {}), "msg_plan_kind_ogg"),
        for_romfix("SoxIrcam", sox_typed("ircam"), "msg_plan_kind_ircam"),
        for_romfix("SoxNist", sox_typed("nist"), "msg_plan_kind_nist"),
        for_romfix("SoxPaf", sox_typed("paf"), "msg_plan_kind_paf"),
        for_romfix("SoxPafLittleEndian", sox_typed("fap"), "msg_plan_kind_paf"),
        for_romfix("Sox8svx", sox_typed("8svx", {}), "msg_plan_kind_svx"),
        for_romfix("SoxSds", sox_typed("sds"), "msg_plan_kind_sds"),
        for_romfix("SoxMat5", sox_typed("mat5"), "msg_plan_kind_mat5"),
        for_romfix("SoxPvf", sox_typed("pvf"), "msg_plan_kind_pvf"),
        for_romfix("SoxXi", sox_typed("xi", {}), "msg_plan_kind_xi"),
        for_romfix("SoxWve", sox_tone({"-r", "8000", "-t", "wve"}), "msg_plan_kind_wve"),
        for_romfix("SoxAvr", sox_typed("avr"), "msg_plan_kind_avr"),
        for_romfix("FfmpegRf64", ffmpeg_tone(16000, {"-rf64", "always"}), "msg_plan_kind_rf64"),
        for_romfix("FfmpegW64", ffmpeg_tone(16000, {"-f", "w64"}), "msg_plan_kind_w64"),
        for_romfix("FfmpegCaf", ffmpeg_tone(16000, {"-f", "caf"}), "msg_plan_kind_caf"),
        for_romfix("FfmpegAu", ffmpeg_tone(16000, {"-f", "au"}), "msg_plan_kind_au"),
        for_romfix("FfmpegAiff", ffmpeg_tone(16000, {"-f", "aiff"}), "msg_plan_kind_aiff")),
    [](const testing::TestParamInfo<RealFile>& info) { return std::string(info.param.name); });

}  // namespace
