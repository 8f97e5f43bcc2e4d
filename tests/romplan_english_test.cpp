// romplan in English: the language chosen once, from WAV2ROM_LANG or the
// locale's messages category; a whole report in English, wav2rom's own
// messages kept as wav2rom prints them with their meaning after them; every
// line in the console's encoding. The English expected comes from the rows of
// tests/support/wording.cpp.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tool_run.hpp"
#include "wav_writer.hpp"
#include "wording.hpp"

namespace {

// romplan with these words of env before it (and the tests' runner, for the
// Windows build).
ToolResult plan_in(const std::string& env_words, const std::vector<std::string>& args, const std::string& folder) {
    const char* runner = std::getenv("TOOL_RUNNER");
    return run_tool_through("env " + env_words + " " + (runner ? runner : ""), tool_path("ROMPLAN"), args, folder);
}

const std::string english_utf8 = "WAV2ROM_LANG=en WAV2ROM_CONSOLE=utf-8";
const std::string english_cp932 = "WAV2ROM_LANG=en WAV2ROM_CONSOLE=cp932";

// A text as a console of that encoding prints it.
std::string on_console(bool utf8, const std::string& text) { return utf8 ? crlf(text) : cp932(text); }

// Whether the bytes are all text of the encoding ("UTF-8", "CP932").
bool decodes(const std::string& bytes, const char* encoding) {
    iconv_t cd = iconv_open("UTF-8", encoding);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        ADD_FAILURE() << "no converter from " << encoding;
        return false;
    }
    std::string in = bytes, out(bytes.size() * 3 + 16, '\0');
    char* in_p = in.data();
    char* out_p = out.data();
    std::size_t in_left = in.size(), out_left = out.size();
    bool whole = iconv(cd, &in_p, &in_left, &out_p, &out_left) != static_cast<std::size_t>(-1) && in_left == 0;
    iconv_close(cd);
    return whole;
}

std::vector<std::string> lines_of(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void expect_every_line_decodes(const std::string& out, const char* encoding) {
    for (const std::string& line : lines_of(out)) EXPECT_TRUE(decodes(line, encoding)) << encoding << ": " << line;
}

void erase_all(std::string& text, const std::string& piece) {
    if (piece.empty()) return;
    for (std::size_t at; (at = text.find(piece)) != std::string::npos;) text.erase(at, piece.size());
}

// A UTF-8 line of an English report holds nothing beyond ASCII once the
// names given and wav2rom's own texts are taken out: each of those up to its
// first field or line end, as romplan prints or quotes it.
bool reads_in_english(std::string line, const std::vector<std::string>& names) {
    for (const ToolWording& tool : tool_wording()) {
        if (std::string(tool.tool) != "wav2rom") continue;
        for (const Wording& row : tool.rows) {
            std::string text = row.utf8;
            erase_all(line, text.substr(0, std::min({text.find(" fname:"), text.find('%'), text.find('\n')})));
        }
    }
    for (const std::string& name : names) erase_all(line, name);
    for (unsigned char c : line) {
        if (c >= 0x80) return false;
    }
    return true;
}

// frames of 16-bit mono samples at rate, in runs of `run` equal samples,
// -level and +level in turn: each group of that many frames one level.
std::string square(std::uint32_t rate, std::size_t runs, std::size_t run, std::int16_t level) {
    std::vector<std::int16_t> samples;
    for (std::size_t k = 0; k < runs; ++k) {
        for (std::size_t i = 0; i < run; ++i) samples.push_back(k % 2 ? level : static_cast<std::int16_t>(-level));
    }
    return mono16(rate, samples);
}

// An MP3 file by its head: a frame's sync bits, then nothing wav2rom reads.
const std::string mp3_head = std::string("\xFF\xFB\x90\x00", 4) + std::string(40, '\0');

// The English of a WAV file's format line (UTF-8).
std::string english_kind(unsigned rate, unsigned channels, unsigned bits, const char* word) {
    const char* channel_word = channels == 1 ? "msg_plan_word_mono" : "msg_plan_word_stereo";
    return english_worded("msg_plan_kind_wav", rate, channels, english_wording(channel_word).c_str(), bits,
                          english_wording(word).c_str(), english_wording("msg_plan_word_none").c_str());
}

// A real job as a user reads it: a 22,050 Hz clip at 8000, a UTF-8 name, a
// missing file, an MP3 by its head, a line past 254 bytes, a '/' line. Every
// line is English but the names and wav2rom's own messages, each followed by
// its meaning.
TEST(RomplanEnglish, AWholeReportOfARealJob) {
    if (wav2rom_on_windows()) GTEST_SKIP() << "the UTF-8 name and the MP3's fix are Linux's";
    TempDir dir;
    dir.write("fast.wav", square(22050, 735, 3, 16384));
    dir.write("ようこそ.wav", square(16000, 800, 2, 8192));
    dir.write("song.wav", mp3_head);
    const std::string cut(254, 'a'), rest = std::string(46, 'a') + ".wav";
    dir.write("list.txt", "fast.wav\nようこそ.wav\nmissing.wav\nsong.wav\n" + cut + rest + "\n/\nafter.wav\n");
    ToolResult r = plan_in(english_utf8, {"list.txt", "8000", "8"}, dir.path());
    EXPECT_EQ(r.status, 1);
    const std::string refused = english_wording("msg_plan_verdict_refused");
    const std::string missing = english_wording("msg_plan_means_wav_fopen") + refused +
                                english_wording("msg_plan_fix_name");
    const std::string expected =
        english_worded("msg_plan_clip", 1u, "fast.wav") + "\t\tvos_mac\t0x000000,0x0002df,08000\t;fast.wav\n" +
        english_wording("msg_plan_verdict_ok") + english_kind(22050, 1, 16, "msg_plan_word_pcm") +
        english_worded("msg_plan_group", 3u, 3u, 7350u, 0u, 8000u) +
        english_worded("msg_plan_duration", 0u, 100u, 0u, 92u, 8u, 1u, english_wording("msg_plan_word_shorter").c_str(),
                       8u, 8u, english_wording("msg_plan_word_faster").c_str()) +
        english_worded("msg_plan_warn_rate", 8u, 1u, 8u, 8u) + english_wording("msg_plan_fix_romfix") +
        english_worded("msg_plan_place", 0u, 735u, 735ull, 8u) + english_worded("msg_plan_level", 0x4000u, 0xc000u) +
        english_worded("msg_plan_clip", 2u, "ようこそ.wav") +
        "\t\tvos_mac\t0x0002df,0x000320,08000\t;ようこそ.wav\n" + english_wording("msg_plan_verdict_ok") +
        english_kind(16000, 1, 16, "msg_plan_word_pcm") + english_worded("msg_plan_group", 2u, 2u, 8000u, 0u, 8000u) +
        english_worded("msg_plan_duration", 0u, 100u, 0u, 100u, 0u, 0u,
                       english_wording("msg_plan_word_same_length").c_str(), 0u, 0u,
                       english_wording("msg_plan_word_same").c_str()) +
        english_worded("msg_plan_place", 0x2dfu, 800u, 800ull, 8u) + english_worded("msg_plan_level", 0x6000u, 0xa000u) +
        english_worded("msg_plan_clip", 3u, "missing.wav") + worded("msg_wav_fopen", "missing.wav", 2) + missing +
        english_worded("msg_plan_clip", 4u, "song.wav") + worded("msg_riff", "song.wav") +
        english_wording("msg_plan_means_riff") + refused + english_wording("msg_plan_kind_mp3") +
        english_wording("msg_plan_fix_romfix") + english_worded("msg_plan_clip", 5u, cut.c_str()) +
        english_wording("msg_plan_note_cut") + worded("msg_wav_fopen", cut.c_str(), 2) + missing +
        english_worded("msg_plan_clip", 6u, rest.c_str()) + english_wording("msg_plan_note_rest") +
        worded("msg_wav_fopen", rest.c_str(), 2) + missing + english_worded("msg_plan_note_list_end", 6u, 1u) +
        english_worded("msg_plan_total", 2u, 1535u, 1535u, 0u, 0u) + english_worded("msg_plan_total_width", 8u, 1535ull) +
        english_worded("msg_plan_total_width", 12u, 2301ull) + english_worded("msg_plan_total_width", 16u, 3070ull) +
        english_wording("msg_plan_capacity_pass") + english_worded("msg_plan_warned_clips", 1u) +
        english_worded("msg_plan_result_stop", 3u, 4u) + english_wording("msg_plan_note_romfix_all") +
        english_worded("msg_plan_romfix_command", "romfix 'list.txt' 8000 'list_8000'");
    EXPECT_EQ(r.out, crlf(expected));
    // The arithmetic of the 22,050 Hz clip, spelled out: 7350 / 8000 and 8000 / 7350.
    EXPECT_NE(r.out.find("8.1 % shorter, plays 8.8 % fast"), std::string::npos) << r.out;
    for (const std::string& line : lines_of(r.out)) {
        EXPECT_TRUE(decodes(line, "UTF-8")) << line;
        EXPECT_TRUE(reads_in_english(line, {"ようこそ.wav"})) << line;
    }
}

// In code page 932 the English report says what the UTF-8 one says, line for
// line: a code page 932 name is itself on the one and converted on the other,
// wav2rom's messages and their quotes (a FIFO's) are code page 932 text.
TEST(RomplanEnglish, SaysTheSameInCodePage932AndInUtf8) {
    if (wav2rom_on_windows()) GTEST_SKIP() << "the code page 932 name and the FIFO are Linux's";
    TempDir dir;
    const std::string youkoso_cp932 = "\x82\xE6\x82\xA4\x82\xB1\x82\xBB.wav";  // ようこそ.wav
    dir.write("fast.wav", square(22050, 735, 3, 16384));
    dir.write(youkoso_cp932, square(16000, 800, 2, 8192));
    dir.write("song.wav", mp3_head);
    ASSERT_EQ(run_limited({"mkfifo", "pipe.wav"}, dir.path()).status, 0);
    dir.write("list.txt", "fast.wav\n" + youkoso_cp932 + "\nmissing.wav\nsong.wav\npipe.wav\n");
    ToolResult in_cp932 = plan_in(english_cp932, {"list.txt", "8000", "8"}, dir.path());
    ToolResult in_utf8 = plan_in(english_utf8, {"list.txt", "8000", "8"}, dir.path());
    EXPECT_EQ(in_cp932.status, 1);
    EXPECT_EQ(in_utf8.status, 1);
    expect_every_line_decodes(in_cp932.out, "CP932");
    expect_every_line_decodes(in_utf8.out, "UTF-8");
    ASSERT_TRUE(decodes(in_cp932.out, "CP932"));
    EXPECT_EQ(utf8_of_cp932(in_cp932.out), in_utf8.out);
    EXPECT_NE(in_utf8.out.find(crlf(english_worded("msg_plan_clip", 2u, "ようこそ.wav"))), std::string::npos)
        << in_utf8.out;
    EXPECT_NE(in_cp932.out.find(on_console(false, english_wording("msg_plan_verdict_ok"))), std::string::npos);
    for (const std::string& line : lines_of(in_utf8.out)) {
        EXPECT_TRUE(reads_in_english(line, {"ようこそ.wav"})) << line;
    }
}

// The language is chosen once: WAV2ROM_LANG (either case) decides, else on
// Linux the locale's messages category, LC_ALL, then LC_MESSAGES, then LANG:
// "ja..." is Japanese, anything else, the C locale included, English. The
// encoding is chosen apart, from the locale's character type.
struct Choice {
    const char* label;
    const char* env;  // env's words: the row's variables, the others taken away
    bool english;
    bool utf8;
    bool posix_only;  // set through the locale, which the Windows build does not read
    bool japanese_locale = false;
};

const std::string unset = "-u WAV2ROM_LANG -u WAV2ROM_CONSOLE -u LC_ALL -u LC_MESSAGES -u LC_CTYPE ";

const Choice choices[] = {
    {"LANG=C", "LANG=C LC_ALL= LC_MESSAGES=", true, false, true},
    {"LANG=C.UTF-8", "LANG=C.UTF-8", true, true, true},
    {"LANG=ja_JP.UTF-8", "LANG=ja_JP.UTF-8", false, true, true, true},
    {"LC_MESSAGES=C over LANG=ja_JP.UTF-8", "LANG=ja_JP.UTF-8 LC_MESSAGES=C", true, true, true, true},
    {"LC_ALL=ja_JP.UTF-8 over LC_MESSAGES=C", "LC_MESSAGES=C LC_ALL=ja_JP.UTF-8", false, true, true, true},
    {"WAV2ROM_LANG=en under ja_JP.UTF-8", "LANG=ja_JP.UTF-8 WAV2ROM_LANG=en", true, true, true, true},
    {"WAV2ROM_LANG=ja under C.UTF-8", "LANG=C.UTF-8 WAV2ROM_LANG=ja", false, true, true},
    {"WAV2ROM_LANG=EN, code page 932", "WAV2ROM_LANG=EN WAV2ROM_CONSOLE=cp932", true, false, false},
    {"WAV2ROM_LANG=en, UTF-8", "WAV2ROM_LANG=en WAV2ROM_CONSOLE=utf-8", true, true, false},
    {"WAV2ROM_LANG=ja, UTF-8", "WAV2ROM_LANG=ja WAV2ROM_CONSOLE=utf-8", false, true, false},
    {"WAV2ROM_LANG=de is no choice: the locale's", "LANG=C.UTF-8 WAV2ROM_LANG=de", true, true, true},
};

bool japanese_locale_missing() {
    TempDir dir;
    ToolResult r = run_limited({"locale", "-a"}, dir.path());
    return r.out.find("ja_JP.utf8") == std::string::npos && r.out.find("ja_JP.UTF-8") == std::string::npos;
}

TEST(RomplanEnglish, TheLanguageIsChosenOnceFromTheVariableOrTheLocale) {
    TempDir dir;
    dir.write("fast.wav", square(22050, 735, 3, 16384));
    dir.write("list.txt", "fast.wav\nmissing.wav\n");
    const std::string english[] = {english_wording("msg_plan_verdict_ok"), english_wording("msg_plan_means_wav_fopen")};
    const std::string japanese = wording("msg_plan_verdict_ok");
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.label);
        if (c.posix_only && wav2rom_on_windows()) continue;
        if (c.japanese_locale && japanese_locale_missing()) {
            if (in_ci()) ADD_FAILURE() << "no ja_JP.UTF-8 locale";
            continue;
        }
        ToolResult r = plan_in(unset + c.env, {"list.txt", "8000", "8"}, dir.path());
        EXPECT_EQ(r.status, 1);
        expect_every_line_decodes(r.out, c.utf8 ? "UTF-8" : "CP932");
        for (const std::string& text : english) {
            EXPECT_EQ(r.out.find(on_console(c.utf8, text)) != std::string::npos, c.english) << text << "\n" << r.out;
        }
        EXPECT_EQ(r.out.find(on_console(c.utf8, japanese)) != std::string::npos, !c.english) << r.out;
    }
}

TEST(RomplanEnglish, TheUsage) {
    TempDir dir;
    ToolResult r = plan_in(english_utf8, {}, dir.path());
    EXPECT_EQ(r.status, 9);
    const std::string usage = crlf("romplan " + english_wording("plan_synopsis") + "\n" + english_wording("plan_usage"));
    EXPECT_EQ(r.out.substr(0, usage.size()), usage);
}

// Each of wav2rom's messages about a clip, as wav2rom prints it, then its
// meaning in English before the verdict; on either console. In Japanese the
// verdict follows the message at once.
struct Refusal {
    const char* name;
    std::string bytes;    // the clip a.wav; empty for none
    const char* text;     // wav2rom's message
    int error;            // its errno, or -1 where it has none
    const char* meaning;  // romplan's English after it
    bool linux_only = false;
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

Wav good() {
    Wav wav;
    wav.data = pcm16({-20000, 20000, -10000, 10000});
    return wav;
}

std::string with(void (*change)(Wav&)) {
    Wav wav = good();
    change(wav);
    return wav_bytes(wav);
}

class Meanings : public testing::TestWithParam<Refusal> {};

TEST_P(Meanings, FollowWav2romsMessageInEnglish) {
    const Refusal& c = GetParam();
    if (c.linux_only && wav2rom_on_windows()) GTEST_SKIP() << "a folder opens on Linux alone";
    TempDir dir;
    if (std::string(c.name) == "Folder") {
        std::filesystem::create_directory(dir / "a.wav");
    } else if (!c.bytes.empty()) {
        dir.write("a.wav", c.bytes);
    }
    dir.write("list.txt", "a.wav\n");
    const std::string message = c.error < 0 ? worded(c.text, "a.wav") : worded(c.text, "a.wav", c.error);
    const bool capacity = std::string(c.text) == "msg_capacity";
    const std::string verdict = capacity ? "msg_plan_verdict_capacity" : "msg_plan_verdict_refused";
    const std::string said = message + english_wording(c.meaning) + english_wording(verdict);
    for (bool utf8 : {true, false}) {
        SCOPED_TRACE(utf8 ? "UTF-8" : "code page 932");
        ToolResult r = plan_in(utf8 ? english_utf8 : english_cp932, {"list.txt", "8000", "8"}, dir.path());
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.out.find(on_console(utf8, said)), std::string::npos) << said << "\n" << r.out;
    }
    ToolResult japanese = run_romplan({"list.txt", "8000", "8"}, dir.path());
    EXPECT_NE(japanese.out.find(cp932(message + "  判定:")), std::string::npos) << japanese.out;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Meanings,
    testing::Values(
        Refusal{"Missing", "", "msg_wav_fopen", 2, "msg_plan_means_wav_fopen"},
        Refusal{"Folder", "", "msg_wav_fread", 21, "msg_plan_means_wav_fread", true},
        Refusal{"Mp3", mp3_head, "msg_riff", -1, "msg_plan_means_riff"},
        Refusal{"RiffOfAnotherType", "RIFF" + le32(40) + "AVI " + std::string(40, '\0'), "msg_wave", -1,
                "msg_plan_means_wave"},
        Refusal{"FmtOf20Bytes",
                "RIFF" + le32(48) + "WAVE" + chunk("fmt ", fmt_body(good()) + le32(0)) + chunk("data", pcm16({1, 2})),
                "msg_fmt_size", -1, "msg_plan_means_fmt_size"},
        Refusal{"Float", with([](Wav& w) { w.format = 3; w.bits = 32; }), "msg_format_id", -1,
                "msg_plan_means_format_id"},
        Refusal{"ThreeChannels", with([](Wav& w) { w.channels = 3; }), "msg_channels", -1, "msg_plan_means_channels"},
        Refusal{"RateZero", with([](Wav& w) { w.rate = 0; }), "msg_rate_zero", -1, "msg_plan_means_rate_zero"},
        Refusal{"RateAbove100k", with([](Wav& w) { w.rate = 100001; }), "msg_rate_100k", -1,
                "msg_plan_means_rate_100k"},
        Refusal{"TwentyFourBits", with([](Wav& w) { w.bits = 24; }), "msg_sample_bits", -1,
                "msg_plan_means_sample_bits"},
        Refusal{"NoSamples", with([](Wav& w) { w.data.clear(); }), "msg_data_zero", -1, "msg_plan_means_data_zero"},
        Refusal{"DataBeforeFmt", "RIFF" + le32(20) + "WAVE" + chunk("data", "abcd") + chunk("fmt ", fmt_body(good())),
                "msg_no_fmt", -1, "msg_plan_means_no_fmt"},
        Refusal{"RateBelowTheOneAsked", with([](Wav& w) { w.rate = 4000; }), "msg_rate_low", -1,
                "msg_plan_means_rate_low"},
        Refusal{"JunkChunk", with([](Wav& w) { w.before_fmt = chunk("JUNK", std::string(4, '\0')); }), "msg_chunk_id",
                -1, "msg_plan_means_chunk_id"},
        Refusal{"ChunkPastTheLastPosition", with([](Wav& w) { w.before_data = "LIST" + le32(0xFFFFFFF0); }),
                "msg_wav_fseek", 22, "msg_plan_means_wav_fseek"},
        Refusal{"PastTheCapacity", declared8(0x1000001), "msg_capacity", -1, "msg_plan_means_capacity"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// A failure that ends the run is wav2rom's message about the list, then its
// meaning; in Japanese the message alone.
TEST(RomplanEnglish, AFailedListIsWav2romsMessageThenItsMeaning) {
    TempDir dir;
    struct Case {
        const char* list;
        const char* text;
        int error;
        const char* meaning;
        bool linux_only;
    } cases[] = {
        {"none.txt", "msg_list_fopen", 2, "msg_plan_means_list_fopen", false},
        {"folder", "msg_list_fgets", 21, "msg_plan_means_list_fgets", true},
    };
    std::filesystem::create_directory(dir / "folder");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        if (c.linux_only && wav2rom_on_windows()) continue;
        const std::string message = worded(c.text, c.list, c.error);
        for (bool utf8 : {true, false}) {
            ToolResult r = plan_in(utf8 ? english_utf8 : english_cp932, {c.list, "8000", "8"}, dir.path());
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.out, on_console(utf8, message + english_wording(c.meaning)));
        }
        ToolResult japanese = run_romplan({c.list, "8000", "8"}, dir.path());
        EXPECT_EQ(japanese.out, cp932(message));
    }
}

}  // namespace
