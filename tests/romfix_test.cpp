// romfix end to end on files the test writes: its parameters, the new files'
// names and the new list, the clips copied as they are, and the same bytes
// from the same input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "romfix_run.hpp"
#include "signals.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"
#include "wording.hpp"

namespace {

// On a UTF-8 console the same texts in UTF-8, as the other tools print theirs.
TEST(RomfixConsole, SpeaksUtf8WhereTheConsoleDoes) {
    TempDir dir;
    ToolResult cp932_run = run_romfix({}, dir.path());
    ToolResult utf8_run = run_limited({"env", "WAV2ROM_CONSOLE=utf-8", tool_path("ROMFIX")}, dir.path());
    EXPECT_EQ(utf8_run.status, 9);
    EXPECT_EQ(utf8_run.out, utf8_of_cp932(cp932_run.out));
    EXPECT_NE(utf8_run.out, cp932_run.out);
}

// Every text is taken after the console's choice, the output file's too: with
// every temporary name of the folder taken, the fopen() message ends a UTF-8
// report in UTF-8, as the same run's code page 932 report turned to UTF-8.
TEST(RomfixConsole, EveryLineOfAFailedRunIsInTheConsolesEncoding) {
    TempDir dir;
    dir.write("a.wav", tone_wav(16000, 2, 1600, {{440, 0.5}}));
    dir.write("list.txt", "a.wav\n");
    std::filesystem::create_directory(dir / "out");
    for (unsigned n = 0; n < 0x1000; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "out/~%X.tmp", n);
        dir.write(name, "");
    }
    ToolResult cp932_run = run_romfix({"list.txt", "8000", "out"}, dir.path());
    ToolResult utf8_run =
        run_limited({"env", "WAV2ROM_CONSOLE=utf-8", tool_path("ROMFIX"), "list.txt", "8000", "out"}, dir.path());
    EXPECT_EQ(cp932_run.status, 1);
    EXPECT_NE(cp932_run.out.find(cp932("出力ﾌｧｲﾙ(WAV)のfopen()ｴﾗｰ fname:out/a_8000.wav errno:17\n")),
              std::string::npos)
        << cp932_run.out;
    EXPECT_EQ(utf8_run.status, 1);
    EXPECT_EQ(utf8_run.out, utf8_of_cp932(cp932_run.out));
}

TEST(RomfixParameters, FewerThanThreeGiveTheUsageWithStatus9) {
    TempDir dir;
    const std::string usage = cp932(
        "romfix [--phase minimum|intermediate|linear] list-file rate out-folder\n"
        "【ﾊﾟﾗﾒｰﾀ】\nP1:入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のﾊﾟｽ名(wav2romのP3)\n"
        "P2:変換後のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ[sps](1000～44100)(wav2romのP4)\nP3:出力ﾌｫﾙﾀﾞのﾊﾟｽ名(無ければ作る。親ﾌｫﾙﾀﾞは必要)\n"
        "--phase:ﾘｻﾝﾌﾟﾙのﾌｨﾙﾀの位相 minimum(既定)、intermediate、linear\n"
        "--help(-h):この表示 --version:ﾊﾞｰｼﾞｮﾝ 詳しくはman romfix\n");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"list.txt"}, {"list.txt", "8000"}}) {
        ToolResult r = run_romfix(args, dir.path());
        EXPECT_EQ(r.status, 9);
        EXPECT_EQ(r.out, usage);
        EXPECT_EQ(r.err, "");
    }
    for (const char* help : {"--help", "-h"}) {
        ToolResult r = run_romfix({help}, dir.path());
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, usage);
    }
    ToolResult version = run_romfix({"--version"}, dir.path());
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "romfix " PROJECT_VERSION "\r\n");
    EXPECT_EQ(names_in(dir.path()).size(), 0u);
}

struct RateCase {
    const char* given;
    bool taken;
    const char* shown;  // as the refusal prints it
};

class RomfixRate : public testing::TestWithParam<RateCase> {};

// As wav2rom reads P4: atoi's rules, 1000 to 44100.
TEST_P(RomfixRate, IsReadAsTheConverterReadsItsRate) {
    TempDir dir;
    dir.write("a.wav", tone_wav(44100, 2, 4410, {{440, 0.5}}));
    dir.write("list.txt", "a.wav\n");
    ToolResult r = run_romfix({"list.txt", GetParam().given, "out"}, dir.path());
    if (GetParam().taken) {
        EXPECT_EQ(r.status, 0) << r.out;
        return;
    }
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, cp932(parameter_refusal("msg_rate_range", 2, GetParam().shown)));
    EXPECT_FALSE(dir.exists("out"));
}

INSTANTIATE_TEST_SUITE_P(Table, RomfixRate,
                         testing::Values(RateCase{"1000", true, ""}, RateCase{"44100", true, ""},
                                         RateCase{" +8000x", true, ""}, RateCase{"999", false, "999"},
                                         RateCase{"44101", false, "44101"}, RateCase{"abc", false, "0"},
                                         RateCase{"-1", false, "4294967295"}));

// The names wav2rom would read, each line's own line end kept, the list's
// order kept, and a clip listed twice or named alike in another folder
// numbered; a name of another case is another name on Linux.
TEST(RomfixNames, AreUniqueDeterministicAndListedAsTheListLinesEnd) {
    TempDir dir;
    std::filesystem::create_directories(dir / "b");
    dir.write("hello.wav", tone_wav(22050, 2, 2205, {{300, 0.5}}));
    dir.write("b/hello.wav", tone_wav(22050, 2, 2205, {{500, 0.5}}));
    dir.write("Hello.WAV", tone_wav(22050, 2, 2205, {{700, 0.5}}));
    dir.write("list.txt", "hello.wav\r\n\r\nb/hello.wav\nhello.wav\r\nHello.WAV\n/\nnot_read.wav\n");
    ToolResult first = run_romfix({"list.txt", "8000", "out"}, dir.path());
    ASSERT_EQ(first.status, 0) << first.out;
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(dir.read("out/list.txt"),
              "out/hello_8000.wav\r\nout/2_hello_8000.wav\nout/3_hello_8000.wav\r\nout/Hello_8000.wav\n");
    EXPECT_EQ(report_lines(first.out, "  出力:"),
              (std::vector<std::string>{cp932("  出力:out/hello_8000.wav"), cp932("  出力:out/2_hello_8000.wav"),
                                        cp932("  出力:out/3_hello_8000.wav"), cp932("  出力:out/Hello_8000.wav")}));
    std::string one = dir.read("out/hello_8000.wav");
    EXPECT_EQ(one, dir.read("out/3_hello_8000.wav")) << "the same clip twice, the same bytes";
    EXPECT_NE(one, dir.read("out/2_hello_8000.wav"));
    EXPECT_EQ(names_in(dir / "out"), (std::set<std::string>{"hello_8000.wav", "2_hello_8000.wav", "3_hello_8000.wav",
                                                            "Hello_8000.wav", "list.txt"}));
    ToolResult second = run_romfix({"list.txt", "8000", "again"}, dir.path());
    ASSERT_EQ(second.status, 0) << second.out;
    for (const char* name : {"hello_8000.wav", "2_hello_8000.wav", "3_hello_8000.wav", "Hello_8000.wav"}) {
        EXPECT_EQ(dir.read(std::string("again/") + name), dir.read(std::string("out/") + name)) << name;
    }
}

struct NameCase {
    const char* label;
    const char* listed;  // the list's line
    const char* file;    // the new file's name
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.label; }

class RomfixFileName : public testing::TestWithParam<NameCase> {};

// The clip's own file name without folder and extension; bytes no file name
// should hold replaced; cut to fit 255 bytes.
TEST_P(RomfixFileName, ComesFromTheClipsOwnName) {
    TempDir dir;
    std::string listed = GetParam().listed;
    std::filesystem::path path = dir / listed;
    std::filesystem::create_directories(path.parent_path());
    write_file(path.string(), tone_wav(16000, 2, 1600, {{440, 0.5}}));
    dir.write("list.txt", listed + "\n");
    ToolResult r = run_romfix({"list.txt", "8000", "out"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(dir.read("out/list.txt"), "out/" + std::string(GetParam().file) + "\n");
    EXPECT_TRUE(dir.exists("out/" + std::string(GetParam().file)));
}

INSTANTIATE_TEST_SUITE_P(
    Table, RomfixFileName,
    testing::Values(NameCase{"InFolders", "a/b/c.d.wav", "c.d_8000.wav"},
                    NameCase{"NoExtension", "noext", "noext_8000.wav"},
                    NameCase{"DotFirst", ".hidden", ".hidden_8000.wav"},
                    NameCase{"Tab", "x/tab\there.wav", "tab_here_8000.wav"},
                    NameCase{"WindowsReserved", "q\"uote|pipe?.wav", "q_uote_pipe__8000.wav"},
                    NameCase{"Cp932SecondByteBackslash", "\x83\x5C.wav", "\x83\x5C_8000.wav"}));

// The new list's line "o/NAME" holds 254 bytes at most: the name is cut to
// 252, its ending kept, a number before it counted too.
TEST(RomfixFileName, IsCutToFitTheNewListsLine) {
    TempDir dir;
    std::string stem(250, 'n');
    dir.write(stem + ".wav", tone_wav(16000, 2, 1600, {{440, 0.5}}));
    dir.write("list.txt", stem + ".wav\n" + stem + ".wav\n");
    ToolResult r = run_romfix({"list.txt", "8000", "o"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.out;
    std::string first = std::string(252 - 9, 'n') + "_8000.wav";
    std::string second = "2_" + std::string(252 - 11, 'n') + "_8000.wav";
    EXPECT_EQ(names_in(dir / "o"), (std::set<std::string>{first, second, "list.txt"}));
    EXPECT_EQ(run_wav2rom({"o.hex", "o.txt", "o/list.txt", "8000", "8"}, dir.path()).status, 0);
}

// Paths that start with "/" or pass 254 bytes are written relative to the
// current folder; where that does not fit, nothing is written at all.
TEST(RomfixListPaths, AreRelativeWhereTheGivenOneWouldNotBeRead) {
    TempDir dir;
    std::filesystem::create_directories(dir / "work");
    dir.write("work/a.wav", tone_wav(16000, 2, 1600, {{440, 0.5}}));
    dir.write("work/list.txt", "a.wav\n");
    ToolResult absolute = run_romfix({"list.txt", "8000", dir / "abs"}, dir / "work");
    ASSERT_EQ(absolute.status, 0) << absolute.out;
    EXPECT_EQ(dir.read("abs/list.txt"), "../abs/a_8000.wav\n");
    EXPECT_EQ(run_wav2rom({"o.hex", "o.txt", dir / "abs/list.txt", "8000", "16"}, dir / "work").status, 0);

    std::string deep = std::string(130, 'd') + "/" + std::string(130, 'e');
    std::filesystem::create_directories(dir / ("work/" + std::string(130, 'd')));  // the parent only
    ToolResult refused = run_romfix({"list.txt", "8000", deep}, dir / "work");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, cp932("新しいﾘｽﾄの1番目のﾊﾟｽが254ﾊﾞｲﾄを超える ｶﾚﾝﾄﾌｫﾙﾀﾞからの相対ﾊﾟｽでも収まらない fname:" +
                                 deep + "/a_8000.wav\n"));
    EXPECT_FALSE(dir.exists("work/" + deep)) << "made for a list that cannot be written";

    std::string far = dir / std::string(130, 'f') + "/" + std::string(130, 'g');
    std::filesystem::create_directories(far);
    ToolResult slash = run_romfix({"list.txt", "8000", far}, dir / "work");
    EXPECT_EQ(slash.status, 1);
    EXPECT_EQ(slash.out, cp932("新しいﾘｽﾄの1番目のﾊﾟｽが/で始まる(wav2romではﾘｽﾄの終わり) ｶﾚﾝﾄﾌｫﾙﾀﾞからの相対ﾊﾟｽにもできない fname:" +
                               far + "/a_8000.wav\n"));
    EXPECT_EQ(names_in(far).size(), 0u);
}

// The command printed at the end, pasted into the shell as it stands, converts
// the new list, whatever the folder's name holds.
TEST(RomfixCommand, PastedIntoTheShellConvertsTheNewList) {
    TempDir dir;
    dir.write("a.wav", tone_wav(16000, 2, 1600, {{440, 0.5}}));
    dir.write("list.txt", "a.wav\n");
    const std::string folder = "it's a $HOME `x` \\ \"folder\"";
    ToolResult r = run_romfix({"list.txt", "8000", folder}, dir.path());
    ASSERT_EQ(r.status, 0) << r.out;
    std::vector<std::string> lines = console_lines(r.out);
    ASSERT_GE(lines.size(), 2u);
    std::string command = lines[lines.size() - 1];
    EXPECT_EQ(command, "wav2rom 'list_8000.hex' 'list_8000.txt' 'it'\\''s a $HOME `x` \\ \"folder\"/list.txt' 8000 16");
    std::string tools = std::filesystem::path(tool_path("WAV2ROM")).parent_path().string();
    ToolResult ran = run_limited({"env", "PATH=" + tools + ":/usr/bin:/bin", "sh", "-c", command}, dir.path());
    EXPECT_EQ(ran.status, 0) << ran.out << ran.err;
    EXPECT_TRUE(dir.exists("list_8000.hex"));
    EXPECT_TRUE(dir.exists("list_8000.txt"));
}

// A control byte or a hidden character in the folder's name (an escape
// sequence, a zero-width space, a word joiner, a zero-width no-break space, a
// soft hyphen, a line separator) never reaches the console raw: the new
// list's line shows it, and the command spells the list's path in printf's
// octal escapes, which sh turns back into the very list.
TEST(RomfixCommand, SpellsAFolderNamedWithAControlOrAHiddenCharacter) {
    struct Row {
        std::string folder, shown, word;
    } rows[] = {
        {"out\x1b[2Jx", "out<0x1B>[2Jx/list.txt", "\"$(printf 'out\\033\\1332Jx/list.txt')\""},
        {"o\u200Bx", "o<U+200B>x/list.txt", "\"$(printf 'o\\342\\200\\213x/list.txt')\""},
        {"o\u2060x", "o<U+2060>x/list.txt", "\"$(printf 'o\\342\\201\\240x/list.txt')\""},
        {"o\uFEFFx", "o<U+FEFF>x/list.txt", "\"$(printf 'o\\357\\273\\277x/list.txt')\""},
        {"o\u00ADx", "o<U+00AD>x/list.txt", "\"$(printf 'o\\302\\255x/list.txt')\""},
        {"o\u2028x", "o<U+2028>x/list.txt", "\"$(printf 'o\\342\\200\\250x/list.txt')\""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.shown);
        TempDir dir;
        dir.write("a.wav", tone_wav(16000, 2, 1600, {{440, 0.5}}));
        dir.write("list.txt", "a.wav\n");
        ToolResult run = run_romfix({"list.txt", "8000", r.folder}, dir.path());
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(run.out.find(r.folder), std::string::npos) << "the folder's raw name reached the console";
        std::string command = "wav2rom 'list_8000.hex' 'list_8000.txt' " + r.word + " 8000 16";
        EXPECT_NE(run.out.find(cp932("新しいﾘｽﾄ:" + r.shown + "\n次のｺﾏﾝﾄﾞ(量子化ﾋﾞｯﾄ数16の例):\n") + command + "\r\n"),
                  std::string::npos)
            << run.out;
        ASSERT_TRUE(dir.exists(r.folder + "/list.txt"));
        const std::string wav2rom = "wav2rom() { cat -- \"$3\" >got.txt; }\n";
        ToolResult sh = run_limited({"sh", "-c", wav2rom + command}, dir.path());
        EXPECT_EQ(sh.status, 0) << sh.err;
        EXPECT_EQ(dir.read("got.txt"), dir.read(r.folder + "/list.txt"));
    }
}

// A character that reorders the text around it (U+202E), or one that shows as
// nothing (U+FEFF, U+2060), in a clip's name or in the folder's, is shown by
// its code point wherever romfix shows the name: the clip's line, its output
// and the line that gives no command.
TEST(RomfixNames, AHiddenCharacterIsShownByItsCodePoint) {
    struct Row {
        std::string clip, folder, hidden, shown;
    } rows[] = {
        {"a\u202Evaw.exe.wav", "out", "\u202E", "a<U+202E>vaw.exe.wav"},
        {"a.wav", "o\u202Ex", "\u202E", "o<U+202E>x/"},
        {"b\uFEFF.wav", "out", "\uFEFF", "b<U+FEFF>.wav"},
        {"c\u2060d.wav", "out", "\u2060", "c<U+2060>d.wav"},
        {"a.wav", "o\u2060x", "\u2060", "o<U+2060>x/"},
    };
    for (const Row& r : rows) {
        TempDir dir;
        dir.write(r.clip, tone_wav(16000, 2, 1600, {{440, 0.5}}));
        dir.write("list.txt", r.clip + "\n");
        ToolResult run = run_romfix({"list.txt", "8000", r.folder}, dir.path());
        EXPECT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(run.out.find(r.hidden), std::string::npos) << "a raw hidden character reached the console: " << r.shown;
        EXPECT_NE(run.out.find(r.shown), std::string::npos) << run.out;
    }
}

TEST(RomfixListPaths, TheNewListIsNeverTheInputList) {
    TempDir dir;
    std::filesystem::create_directories(dir / "out");
    dir.write("a.wav", tone_wav(16000, 2, 1600, {{440, 0.5}}));
    dir.write("out/list.txt", "../a.wav\n");
    std::filesystem::create_symlink("out/list.txt", dir / "link.txt");
    ToolResult r = run_romfix({"link.txt", "8000", "out"}, dir.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, cp932("出力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)が入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)と同じﾌｧｲﾙである fname:out/list.txt\n"));
    EXPECT_EQ(dir.read("out/list.txt"), "../a.wav\n");
    EXPECT_EQ(names_in(dir / "out"), (std::set<std::string>{"list.txt"}));
}

TEST(RomfixFolder, IsMadeWhenMissingButNotItsParent) {
    TempDir dir;
    dir.write("a.wav", tone_wav(16000, 2, 1600, {{440, 0.5}}));
    dir.write("list.txt", "a.wav\n");
    ToolResult made = run_romfix({"list.txt", "8000", "new"}, dir.path());
    EXPECT_EQ(made.status, 0) << made.out;
    EXPECT_TRUE(dir.exists("new/a_8000.wav"));
    ToolResult orphan = run_romfix({"list.txt", "8000", "none/new"}, dir.path());
    EXPECT_EQ(orphan.status, 1);
    EXPECT_EQ(orphan.out, cp932("出力ﾌｫﾙﾀﾞのmkdir()ｴﾗｰ fname:none/new errno:2\n"));
    ToolResult file = run_romfix({"list.txt", "8000", "a.wav"}, dir.path());
    EXPECT_EQ(file.status, 1);
    EXPECT_EQ(file.out, cp932("出力ﾌｫﾙﾀﾞがﾌｫﾙﾀﾞでない fname:a.wav\n"));
}

struct CopyCase {
    const char* name;
    Wav wav;
    bool copied;
};

void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

Wav mono_wav(std::uint32_t rate, std::uint16_t bits, std::uint32_t fmt_size = 16) {
    Wav wav;
    wav.rate = rate;
    wav.bits = bits;
    wav.fmt_size = fmt_size;
    std::vector<std::int16_t> tone = tone_samples(rate, 800, {{440, 0.4}});
    if (bits == 8) {
        std::vector<std::uint8_t> bytes;
        for (std::int16_t s : tone) bytes.push_back(static_cast<std::uint8_t>(128 + s / 256));
        wav.data = pcm8(bytes);
    } else {
        wav.data = pcm16(tone);
    }
    return wav;
}

Wav with_list_chunk(Wav wav) {
    wav.before_data = chunk("LIST", "INFOISFT" + le32(4) + "abc");
    return wav;
}

Wav stereo_wav() {
    Wav wav = mono_wav(8000, 16);
    wav.channels = 2;
    return wav;
}

class RomfixCopy : public testing::TestWithParam<CopyCase> {};

// What wav2rom takes as it is goes through untouched; anything else is converted.
TEST_P(RomfixCopy, KeepsEveryByteOfAClipTheConverterTakesAsItIs) {
    TempDir dir;
    std::string bytes = wav_bytes(GetParam().wav);
    dir.write("c.wav", bytes);
    dir.write("list.txt", "c.wav\n");
    ToolResult r = run_romfix({"list.txt", "8000", "out"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.out;
    std::string made = dir.read("out/c_8000.wav");
    if (GetParam().copied) {
        EXPECT_EQ(made, bytes);
        EXPECT_EQ(report_lines(r.out, "  処理:"),
                  std::vector<std::string>{cp932("  処理:wav2romがそのまま変換できるのでﾊﾞｲﾄ単位でｺﾋﾟｰ")});
    } else {
        EXPECT_NE(made, bytes);
        fixed_samples(made, 8000);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RomfixCopy,
                         testing::Values(CopyCase{"Mono16AtTheRate", mono_wav(8000, 16), true},
                                         CopyCase{"Mono8AtTheRate", mono_wav(8000, 8), true},
                                         CopyCase{"Fmt18AndListChunk", with_list_chunk(mono_wav(8000, 16, 18)), true},
                                         CopyCase{"Mono16AboveTheRate", mono_wav(16000, 16), false},
                                         CopyCase{"Mono16BelowTheRate", mono_wav(4000, 16), false},
                                         CopyCase{"StereoAtTheRate", stereo_wav(), false}));

// A full-scale square wave overshoots once its harmonics above the new
// Nyquist go, and a quiet tone lies far below full scale: each is scaled so
// that its peak lands just under full scale, with the change in the report.
TEST(RomfixLevel, EveryPeakLandsJustUnderFullScaleAndTheGainIsReported) {
    TempDir dir;
    std::vector<std::int16_t> square;
    for (unsigned i = 0; i < 44100; ++i) square.push_back((i / 50) % 2 ? 32767 : -32768);
    dir.write("sq.wav", mono16(44100, square));
    dir.write("quiet.wav", tone_wav(44100, 2, 44100, {{441, 0.25}}));
    dir.write("list.txt", "sq.wav\nquiet.wav\n");
    ToolResult r = run_romfix({"list.txt", "8000", "out"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.out;
    std::vector<std::string> gains = report_lines(r.out, "  音量:");
    ASSERT_EQ(gains.size(), 2u);
    EXPECT_EQ(gains[1], cp932("  音量:+12.0dB")) << "20 log10 of 32766/32768 over 0.25";
    std::string db = gains[0].substr(cp932("  音量:").size());
    double scaling = std::stod(db);
    EXPECT_LT(scaling, -0.5) << db;
    EXPECT_GT(scaling, -6.0) << db;
    for (const char* made : {"out/sq_8000.wav", "out/quiet_8000.wav"}) {
        std::vector<std::int16_t> out = fixed_samples(dir.read(made), 8000);
        int peak = 0;
        for (std::int16_t s : out) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GE(peak, 32765) << made << ": the peak, 32766 steps, moves by the dither's one step at most";
        // -32766 less one step is the lowest the dither reaches: -32768 is the
        // rail, where a peak scaled to full scale itself would be cut.
        EXPECT_EQ(std::count(out.begin(), out.end(), std::int16_t{-32768}), 0) << made;
    }
}

// Digital silence takes no dither, which wav2rom's level stretch would make
// full-scale noise; any other clip is dithered from the same seed each time.
TEST(RomfixDither, SilenceStaysSilentAndEveryClipStartsFromTheSameSeed) {
    TempDir dir;
    dir.write("silence.wav", tone_wav(44100, 2, 8820, {{440, 0.0}}));
    dir.write("a.wav", tone_wav(44100, 2, 8820, {{440, 0.001}}));
    dir.write("b.wav", tone_wav(44100, 2, 8820, {{440, 0.001}}));
    dir.write("list.txt", "silence.wav\na.wav\nb.wav\n");
    ToolResult r = run_romfix({"list.txt", "8000", "out"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.out;
    for (std::int16_t s : fixed_samples(dir.read("out/silence_8000.wav"), 8000)) ASSERT_EQ(s, 0);
    EXPECT_EQ(dir.read("out/a_8000.wav"), dir.read("out/b_8000.wav"));
}

// A steady level, faded in and out, and the same level below zero: the
// filter makes of one exactly the other's negative, and both peak alike, so
// that they are scaled alike to some v and -v steps. Rounded to nearest with
// a triangular dither of -1 to +1 steps, each spreads over two or three
// neighbouring steps and keeps its mean, so the two means cancel. Rounded
// down, they would sum to -1; a dither twice as wide spreads over five steps.
TEST(RomfixDither, ASteadyLevelKeepsItsMeanAndSpreadsOverAtMostThreeSteps) {
    TempDir dir;
    std::vector<std::int16_t> up(16000 * 4, 8000);
    for (std::size_t i = 0; i < 8000; ++i) {
        double fade = 0.5 - 0.5 * std::cos(M_PI * static_cast<double>(i) / 8000);
        up[i] = up[up.size() - 1 - i] = static_cast<std::int16_t>(std::lround(8000 * fade));
    }
    std::vector<std::int16_t> down;
    for (std::int16_t v : up) down.push_back(static_cast<std::int16_t>(-v));
    dir.write("up.wav", mono16(16000, up));
    dir.write("down.wav", mono16(16000, down));
    dir.write("list.txt", "up.wav\ndown.wav\n");
    ToolResult r = run_romfix({"list.txt", "8000", "out"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.out;
    double sum = 0;
    for (const char* name : {"out/up_8000.wav", "out/down_8000.wav"}) {
        std::vector<std::int16_t> out = fixed_samples(dir.read(name), 8000);
        ASSERT_EQ(out.size(), 8000u * 4);
        std::vector<std::int16_t> middle(out.begin() + 12000, out.end() - 12000);  // past the fades
        double mean = 0;
        for (std::int16_t s : middle) mean += s / static_cast<double>(middle.size());
        sum += mean;
        auto [low, high] = std::minmax_element(middle.begin(), middle.end());
        EXPECT_GE(*high - *low, 1) << name << ": dithered, a steady level is no one value";
        EXPECT_LE(*high - *low, 2) << name;
        EXPECT_GT(std::fabs(mean), 32000) << name << ": its own peak, near full scale";
    }
    EXPECT_NEAR(sum, 0.0, 0.03);
}

}  // namespace
