// romplan's advice as it is printed: the fixed file's name with the rate and
// never a listed one, the note when it would replace a file, a name found in
// the other encoding, and romfix's one command for the list at the end where
// romfix reads the clips, sox's for the rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "../names/cp932.hpp"
#include "../names/utf8.hpp"
#include "real_tools.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"
#include "wording.hpp"

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;  // name, bytes

std::string bits24() {
    Wav wav;
    wav.bits = 24;
    wav.data = std::string(30, '\x10');
    return wav_bytes(wav);
}

std::string float32() {
    Wav wav;
    wav.format = 3;
    wav.bits = 32;
    wav.data = std::string(32, '\0');
    return wav_bytes(wav);
}

std::string good() { return mono16(8000, {-20000, 20000, -10000, 10000}); }

// 8.1 % shorter at 8000, and plays 8.8 % fast: romfix resamples it.
std::string off_rate() { return mono16(22050, std::vector<std::int16_t>(2205, 100)); }

const std::string mp3 = std::string("\xFF\xFB\x90\x00", 4) + std::string(40, '\0');
const std::string au = ".snd" + std::string(40, '\0');
const std::string w64 = std::string("riff\x2E\x91\xCF\x11\xA5\xD6\x28\xDB\x04\xC1\x00\x00", 16) + le32(80) + le32(0) +
                        std::string("wave\xF3\xAC\xD3\x11\x8C\xD1\x00\xC0\x4F\x8E\xDB\x8A", 16) + std::string(40, '\0');

// Nothing but dither of a step either side of silence; and digital silence.
std::string pause() { return mono16(8000, {0, 1, -1, 0, 1, -1}); }
std::string silence() { return mono16(8000, {0, 0, 0, 0}); }

// Every line of advice and note, in order, as UTF-8 text: the clips' fix
// lines and notes, and the lines after the totals.
std::string advice(const std::string& out) {
    std::string lines;
    for (std::size_t start = 0; start < out.size();) {
        std::size_t end = out.find('\n', start) + 1;
        std::string line = out.substr(start, end - start);
        for (const char* head : {"  対策:", "  注意:", "対策:", "注意:"}) {
            if (line.rfind(cp932(head), 0) == 0) {
                lines += line;
                break;
            }
        }
        start = end;
    }
    return lines;
}

// The files in a fresh folder, as the build under test names them, and romplan's run.
ToolResult plan(const TempDir& dir, const Files& files, const std::string& list, const std::string& rate) {
    for (const auto& [name, bytes] : files) dir.write(tool_file_name(name), bytes);
    dir.write("list.txt", list);
    return run_romplan({"list.txt", rate, "16"}, dir.path());
}

const std::string check_name = "  対策:上の名前(ｶﾚﾝﾄﾌｫﾙﾀﾞからの相対ﾊﾟｽ)を確認する\n";
const std::string romfix_pointer = wording("msg_plan_fix_romfix");
const std::string romfix_first = "注意:romfixは全ｸﾘｯﾌﾟを直せたときだけﾘｽﾄを書く: 先に上の対策で直したﾌｧｲﾙの名前をﾘｽﾄに書く\n";

std::string sox_fix(const std::string& in, const std::string& out, const std::string& rate) {
    return "  対策:sox -t wav '" + in + "' -b 16 -e signed-integer -r " + rate + " '" + out + "'\n";
}

std::string replaces(const std::string& name) { return "  注意:このｺﾏﾝﾄﾞは既にあるﾌｧｲﾙを置き換える: " + name + "\n"; }

// ---- The fixed file's name ----

struct Naming {
    const char* label;
    Files files;
    std::string list;
    const char* rate;
    std::string advice;  // UTF-8
};

void PrintTo(const Naming& n, std::ostream* os) { *os << n.label; }

class FixedNames : public testing::TestWithParam<Naming> {};

TEST_P(FixedNames, CarryTheRateNeverNameAListedFileAndTellWhatTheyReplace) {
    const Naming& n = GetParam();
    TempDir dir;
    ToolResult r = plan(dir, n.files, n.list, n.rate);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(advice(r.out), cp932(n.advice));
}

INSTANTIATE_TEST_SUITE_P(
    Table, FixedNames,
    testing::Values(
        Naming{"At8000", {{"a.wav", adpcm_wav()}}, "a.wav\n", "8000", sox_fix("a.wav", "a_8000.wav", "8000")},
        Naming{"At16000", {{"a.wav", adpcm_wav()}}, "a.wav\n", "16000", sox_fix("a.wav", "a_16000.wav", "16000")},
        // The file made for 8000 is there: the advice for 16000 leaves it.
        Naming{"At16000BesideTheOneFor8000", {{"a.wav", adpcm_wav()}, {"a_8000.wav", good()}}, "a.wav\n", "16000",
               sox_fix("a.wav", "a_16000.wav", "16000")},
        Naming{"ReplacingAFileThatExists", {{"a.wav", adpcm_wav()}, {"a_8000.wav", good()}}, "a.wav\n", "8000",
               sox_fix("a.wav", "a_8000.wav", "8000") + replaces("a_8000.wav")},
        Naming{"ListedAfter", {{"a.wav", adpcm_wav()}}, "a.wav\na_8000.wav\n", "8000",
               sox_fix("a.wav", "a_8000_2.wav", "8000") + check_name},
        Naming{"ListedBefore", {{"a.wav", adpcm_wav()}}, "a_8000.wav\na.wav\n", "8000",
               check_name + sox_fix("a.wav", "a_8000_2.wav", "8000")},
        Naming{"TwoListed", {{"a.wav", adpcm_wav()}}, "a_8000_2.wav\na.wav\na_8000.wav\n", "8000",
               check_name + sox_fix("a.wav", "a_8000_3.wav", "8000") + check_name},
        // Listed and there: the command writes another file, and replaces none.
        Naming{"ListedAndThere", {{"a.wav", adpcm_wav()}, {"a_8000.wav", adpcm_wav()}}, "a.wav\na_8000.wav\n", "8000",
               sox_fix("a.wav", "a_8000_2.wav", "8000") + sox_fix("a_8000.wav", "a_8000_8000.wav", "8000")},
        Naming{"AtAnotherRateNotListed", {{"a.wav", adpcm_wav()}}, "a.wav\na_16000.wav\n", "8000",
               sox_fix("a.wav", "a_8000.wav", "8000") + check_name}),
    [](const testing::TestParamInfo<Naming>& info) { return std::string(info.param.label); });

// From a pipe the list is read once: the names before a clip count.
TEST(FixedNamesFromAPipe, AvoidTheNamesReadBefore) {
    if (wav2rom_on_windows()) GTEST_SKIP() << "the pipe is given through sh";
    TempDir dir;
    dir.write("a.wav", adpcm_wav());
    dir.write("list.txt", "a_8000.wav\na.wav\n");
    ToolResult r = run_limited({"sh", "-c", "cat list.txt | exec \"$0\" /dev/stdin 8000 16", tool_path("ROMPLAN")},
                               dir.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(advice(r.out), cp932(check_name + sox_fix("a.wav", "a_8000_2.wav", "8000")));
}

// The commands for two rates, run by sox, leave two files.
TEST(FixedNamesRunBySox, KeepTheFileOfEachRate) {
    if (wav2rom_on_windows()) GTEST_SKIP() << "the Windows build's commands are for PowerShell";
    REQUIRE_TOOL("sox");
    TempDir dir;
    ASSERT_NO_FATAL_FAILURE(make_input(dir, sox_synth({"-r", "16000", "-e", "ima-adpcm"}, "a.wav", "0.1 sine 440")));
    dir.write("list.txt", "a.wav\n");
    for (const char* rate : {"8000", "16000"}) {
        ToolResult r = run_romplan({"list.txt", rate, "16"}, dir.path());
        const std::string start = cp932("  対策:");
        std::string line = line_starting_bytes(r.out, start);
        ASSERT_GT(line.size(), start.size() + 2) << rate;
        ToolResult sh = run_limited({"sh", "-c", line.substr(start.size(), line.size() - start.size() - 2)},
                                    dir.path());
        ASSERT_EQ(sh.status, 0) << sh.err;
    }
    for (const char* fixed : {"a_8000.wav", "a_16000.wav"}) {
        dir.write("list.txt", std::string(fixed) + "\n");
        const char* rate = fixed[2] == '8' ? "8000" : "16000";
        ToolResult r = run_romplan({"list.txt", rate, "16"}, dir.path());
        EXPECT_EQ(r.status, 0) << fixed << r.out;
        EXPECT_EQ(line_starting(r.out, "  時間:").find(cp932(" 0.0%同じ長さ、0.0%同じ速さで鳴る")) != std::string::npos, true) << fixed;
    }
}

// ---- romfix's command ----

struct RomfixList {
    const char* label;
    Files files;
    std::string list;
    std::string on_linux, on_windows;  // the advice, UTF-8
};

void PrintTo(const RomfixList& l, std::ostream* os) { *os << l.label; }

class RomfixAdvice : public testing::TestWithParam<RomfixList> {};

// The command comes once, as the last line, for every clip romfix fixes.
TEST_P(RomfixAdvice, IsOneCommandForTheListAtTheEnd) {
    const RomfixList& l = GetParam();
    TempDir dir;
    ToolResult r = plan(dir, l.files, l.list, "8000");
    const std::string& expected = wav2rom_on_windows() ? l.on_windows : l.on_linux;
    EXPECT_EQ(advice(r.out), cp932(expected));
    const std::string command = cp932("対策:romfix ");
    std::size_t at = r.out.find(command);
    if (expected.find("対策:romfix ") == std::string::npos) {
        EXPECT_EQ(at, std::string::npos);
        return;
    }
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(r.out.find(command, at + 1), std::string::npos) << "more than once";
    EXPECT_EQ(r.out.find('\n', at), r.out.size() - 1) << "not the last line";
}

const std::string romfix_command = "対策:romfix 'list.txt' 8000 'list_8000'\n";

INSTANTIATE_TEST_SUITE_P(
    Table, RomfixAdvice,
    testing::Values(
        RomfixList{"SeveralClipsItFixes",
                   {{"a.wav", bits24()}, {"b.wav", good()}, {"c.wav", float32()}, {"d.wav", off_rate()}},
                   "a.wav\nb.wav\nc.wav\nd.wav\n",
                   romfix_pointer + romfix_pointer + romfix_pointer + romfix_command,
                   romfix_pointer + romfix_pointer + romfix_pointer + romfix_command},
        // romfix would stop at the ADPCM file and the missing one: they are fixed first.
        RomfixList{"BesideClipsItCannotRead",
                   {{"a.wav", bits24()}, {"b.wav", adpcm_wav()}},
                   "a.wav\nb.wav\nmissing.wav\n",
                   romfix_pointer + sox_fix("b.wav", "b_8000.wav", "8000") + check_name + romfix_first + romfix_command,
                   romfix_pointer + sox_fix("b.wav", "b_8000.wav", "8000") + check_name + romfix_first + romfix_command},
        // Only the Linux build's romfix reads MP3.
        RomfixList{"Mp3",
                   {{"a.wav", bits24()}, {"m.wav", mp3}},
                   "a.wav\nm.wav\n",
                   romfix_pointer + romfix_pointer + romfix_command,
                   romfix_pointer + "  対策:sox -t mp3 'm.wav' -b 16 -e signed-integer -c 1 -r 8000 'm_8000.wav'\n" +
                       romfix_first + romfix_command},
        RomfixList{"OnlyClipsItCannotRead", {{"b.wav", adpcm_wav()}}, "b.wav\nmissing.wav\n",
                   sox_fix("b.wav", "b_8000.wav", "8000") + check_name,
                   sox_fix("b.wav", "b_8000.wav", "8000") + check_name},
        RomfixList{"NothingToFix", {{"b.wav", good()}}, "b.wav\nb.wav\n", "", ""},
        // AU and W64, which libsndfile reads in both builds, are no sox job.
        RomfixList{"AuAndW64", {{"a.wav", bits24()}, {"u.au", au}, {"w.w64", w64}}, "a.wav\nu.au\nw.w64\n",
                   romfix_pointer + romfix_pointer + romfix_pointer + romfix_command,
                   romfix_pointer + romfix_pointer + romfix_pointer + romfix_command},
        // A pause wav2rom converts, but as full-scale noise: romfix makes it silent.
        RomfixList{"APauseOfDither", {{"p.wav", pause()}, {"b.wav", good()}}, "b.wav\np.wav\n",
                   romfix_pointer + romfix_command, romfix_pointer + romfix_command},
        RomfixList{"DigitalSilenceIsNoPause", {{"s.wav", silence()}}, "s.wav\n", "", ""},
        // b.wav, at 16 bits from 0x1200000, is refused by the capacity check alone: no file to fix.
        RomfixList{"OnlyTheCapacityRefuses", {{"a.wav", declared8(0x900000)}, {"b.wav", declared8(0x800000)}},
                   "a.wav\nb.wav\n", "", ""}),
    [](const testing::TestParamInfo<RomfixList>& info) { return std::string(info.param.label); });

// ---- A name in the other encoding ----

// 音声.wav in UTF-8 and in code page 932; 声.wav in both.
const std::string onsei_utf8 = "\xE9\x9F\xB3\xE5\xA3\xB0.wav";
const std::string onsei_cp932 = "\x89\xB9\x90\xBA.wav";
const std::string koe_utf8 = "\xE5\xA3\xB0.wav";
const std::string koe_cp932 = "\x90\xBA.wav";

struct Coding {
    const char* label;
    std::string listed;  // the list's bytes for the name
    std::string stored;  // the file's name as the file system holds it (UTF-8 under Wine)
    std::string on_linux, on_windows;  // the advice, UTF-8 but for the names' bytes
};

void PrintTo(const Coding& c, std::ostream* os) { *os << c.label; }

class OtherCoding : public testing::TestWithParam<Coding> {};

// The advice's lines are code page 932 but for the names, which are the bytes.
std::string hint(const std::string& stored) {
    return "  注意:この名前のﾌｧｲﾙは無いが、同じ名前を" + stored + "で書いたﾌｧｲﾙがある (ﾘｽﾄとﾌｧｲﾙ名の文字ｺｰﾄﾞが違う)\n";
}

// The two names as the command's words: quoted where the console shows them
// as their bytes, else spelled in printf's octal escapes.
std::string renamed(const std::string& stored_word, const std::string& listed_word, const std::string& coding) {
    return cp932(hint(coding)) + cp932("  対策:") + "mv -- " + stored_word + " " + listed_word + "\r\n" +
           cp932("  対策:またはﾘｽﾄを" + coding + "で保存し直す\n");
}

std::string save_list(const std::string& coding, const std::string& target) {
    return cp932(hint(coding) + "  対策:ﾘｽﾄを" + target + "で保存し直す\n");
}

// The tests' Wine runs in the ANSI code page 1252.
const std::string ansi = "ANSIｺｰﾄﾞﾍﾟｰｼﾞ(1252)";

// Where the ANSI code page lacks a character of the file's name: rename the
// file, with PowerShell's command that builds the name from ASCII.
std::string rename_for(const std::string& coding, const std::string& code_page, const std::string& built,
                       const std::string& new_name) {
    return cp932(hint(coding) + "  対策:ﾌｧｲﾙ名に" + code_page + "に無い文字があり、ﾘｽﾄをそのｺｰﾄﾞﾍﾟｰｼﾞで保存し直しても開けない: " +
                 "ﾌｧｲﾙ名をそのｺｰﾄﾞﾍﾟｰｼﾞにある文字だけの名前に変え、ﾘｽﾄにもその名前を書く (次の行はPowerShellのｺﾏﾝﾄﾞ)\n" +
                 "  対策:Rename-Item -LiteralPath " + built + " -NewName '" + new_name + "'\n");
}

// 音声.wav as PowerShell builds it.
const std::string onsei_built = "(''+[char]0x97F3+[char]0x58F0+'.wav')";

TEST_P(OtherCoding, IsNamedWithTheRenameOrTheWayToSaveTheList) {
    const Coding& c = GetParam();
    TempDir dir;
    if (!c.stored.empty()) write_file(dir / c.stored, good());
    dir.write("list.txt", c.listed + "\n");
    ToolResult r = run_romplan({"list.txt", "8000", "16"}, dir.path());
    const std::string& expected = wav2rom_on_windows() ? c.on_windows : c.on_linux;
    EXPECT_EQ(r.status, expected.empty() ? 0 : 1);
    EXPECT_EQ(advice(r.out), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OtherCoding,
    testing::Values(
        // The console is code page 932: the UTF-8 name is spelled.
        Coding{"Cp932ListUtf8File", onsei_cp932, onsei_utf8,
               renamed("\"$(printf '\\351\\237\\263\\345\\243\\260.wav')\"", "'" + onsei_cp932 + "'", "UTF-8"),
               rename_for("CP932", ansi, onsei_built, "clip_001.wav")},
        Coding{"Utf8ListCp932File", koe_utf8, koe_cp932,
               renamed("'" + koe_cp932 + "'", "\"$(printf '\\345\\243\\260.wav')\"", "CP932"), cp932(check_name)},
        Coding{"Utf8ListUtf8FileOnWindows", onsei_utf8, onsei_utf8, "", rename_for("UTF-8", ansi, onsei_built, "clip_001.wav")},
        // café.wav: code page 1252 holds é, so the list saved in it names the file.
        Coding{"Utf8ListTheAnsiCodePageHolds", "caf\xC3\xA9.wav", "caf\xC3\xA9.wav", "", save_list("UTF-8", ansi)},
        // A tab shows as <TAB>: both names spelled. A Windows name holds no tab.
        Coding{"NameWithATab", "\x89\xB9\t.wav", "\xE9\x9F\xB3\t.wav",
               renamed("\"$(printf '\\351\\237\\263\\011.wav')\"", "\"$(printf '\\211\\271\\011.wav')\"", "UTF-8"),
               cp932(check_name)},
        Coding{"NoSuchFileInEither", onsei_cp932, "", cp932(check_name), cp932(check_name)},
        Coding{"Ascii", "a.wav", "", cp932(check_name), cp932(check_name)}),
    [](const testing::TestParamInfo<Coding>& info) { return std::string(info.param.label); });

// The rename, run by sh, makes the list right as it is, on either console:
// the name the console does not show as its bytes spelled in the command.
TEST(OtherCodingRename, MakesTheListNameTheFile) {
    if (wav2rom_on_windows()) GTEST_SKIP() << "the Windows build advises saving the list";
    struct Case {
        const char* label;
        std::string listed, stored;
        std::vector<std::string> console;  // the runner's env words, the tests' code page 932 when none
    } cases[] = {
        {"code page 932 list on code page 932", onsei_cp932, onsei_utf8, {}},
        {"code page 932 list on UTF-8", onsei_cp932, onsei_utf8, {"env", "WAV2ROM_CONSOLE=utf-8"}},
        {"UTF-8 list on code page 932", koe_utf8, koe_cp932, {}},
        {"UTF-8 list on UTF-8", koe_utf8, koe_cp932, {"env", "WAV2ROM_CONSOLE=utf-8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        write_file(dir / c.stored, good());
        dir.write("list.txt", c.listed + "\n");
        std::vector<std::string> argv = c.console;
        for (const std::string& word : {tool_path("ROMPLAN"), std::string("list.txt"), std::string("8000"),
                                        std::string("16")}) {
            argv.push_back(word);
        }
        ToolResult r = run_limited(argv, dir.path());
        bool utf8 = !c.console.empty();
        const std::string fix = utf8 ? std::string("  対策:") : cp932("  対策:");
        std::string line = line_starting_bytes(r.out, fix + "mv ");
        ASSERT_NE(line, "") << r.out;
        std::string command = line.substr(fix.size(), line.size() - fix.size() - 2);
        bool decodes = utf8 ? names::utf8_text(line.data(), line.size()) : names::cp932_text(line.data(), line.size());
        EXPECT_TRUE(decodes) << "the command holds bytes its console does not show";
        ToolResult sh = run_limited({"sh", "-c", command}, dir.path());
        ASSERT_EQ(sh.status, 0) << sh.err;
        ToolResult again = run_romplan({"list.txt", "8000", "16"}, dir.path());
        EXPECT_EQ(again.status, 0) << again.out;
        EXPECT_EQ(line_starting(again.out, "  判定:"), said("msg_plan_verdict_ok"));
    }
}

// ---- Advice that fits the Windows build's ANSI code page ----

// The list's UTF-8 warning, in the code page wav2rom.exe reads the list in.
const std::string utf8_warning_932 = "警告:ﾘｽﾄがUTF-8に見える: Windows版wav2romはCP932として読むので日本語の名前が開けない\n";
std::string utf8_warning_ansi(const std::string& code_page) {
    return "警告:ﾘｽﾄがUTF-8に見える: Windows版wav2romは" + code_page + "として読むので、ASCII以外の文字を含む名前が開けない\n";
}

// A run's advice and warnings: the lines of either.
std::string advice_and_warnings(const std::string& out) {
    std::string lines = advice(out);
    for (const std::string& line : console_lines(out)) {
        if (line.rfind(cp932("警告:ﾘｽﾄ"), 0) == 0) lines += line + "\r\n";
    }
    return lines;
}

// romplan.exe in Wine's code page 1252 (a Western Windows) and 932 (a
// Japanese one): a name found in the other encoding gets the advice its code
// page can follow, never to save the list in a code page that cannot hold
// its names, and the list's UTF-8 warning names the code page the advice does.
TEST(WindowsAdvice, FitsTheAnsiCodePageAndTheWarningAgrees) {
    if (!wav2rom_on_windows()) GTEST_SKIP() << "the ANSI code page is the Windows build's";
    struct Case {
        const char* label;
        bool japanese;  // Wine's code page 932, else 1252
        std::string listed, stored;
        std::string expected;  // UTF-8 but for the names
    };
    const std::string ansi_932 = "ANSIｺｰﾄﾞﾍﾟｰｼﾞ(932)";
    const Case cases[] = {
        {"UTF-8 list of Japanese names on 1252", false, onsei_utf8, onsei_utf8,
         rename_for("UTF-8", ansi, onsei_built, "clip_001.wav") + cp932(utf8_warning_ansi(ansi))},
        {"code page 932 list on 1252", false, onsei_cp932, onsei_utf8,
         rename_for("CP932", ansi, onsei_built, "clip_001.wav")},
        {"UTF-8 list of names 1252 holds", false, "caf\xC3\xA9.wav", "caf\xC3\xA9.wav",
         save_list("UTF-8", ansi) + cp932(utf8_warning_ansi(ansi))},
        {"UTF-8 list of Japanese names on 932", true, onsei_utf8, onsei_utf8,
         save_list("UTF-8", ansi_932) + cp932(utf8_warning_932)},
    };
    const char* japanese = std::getenv("JAPANESE_TOOL_RUNNER");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.japanese && (!japanese || !*japanese)) {
            if (in_ci()) ADD_FAILURE() << "no Japanese Wine (JAPANESE_TOOL_RUNNER)";
            continue;
        }
        TempDir dir;
        write_file(dir / c.stored, good());
        dir.write("list.txt", c.listed + "\n");
        const std::vector<std::string> args = {"list.txt", "8000", "16"};
        ToolResult r = c.japanese ? run_tool_through(japanese, tool_path("ROMPLAN"), args, dir.path())
                                  : run_romplan(args, dir.path());
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(advice_and_warnings(r.out), c.expected) << r.out;
    }
}

// The same advice in English: its own words around the code page's, which the
// code page's word gives, then the command as printed in either language.
TEST(WindowsAdvice, ReadsInEnglishToo) {
    if (!wav2rom_on_windows()) GTEST_SKIP() << "the ANSI code page is the Windows build's";
    const char* wine = std::getenv("TOOL_RUNNER");
    ASSERT_TRUE(wine && *wine);
    TempDir dir;
    write_file(dir / onsei_utf8, good());
    dir.write("list.txt", onsei_utf8 + "\n");
    ToolResult r = run_tool_through(std::string("env WAV2ROM_LANG=en ") + wine, tool_path("ROMPLAN"),
                                    {"list.txt", "8000", "16"}, dir.path());
    EXPECT_EQ(r.status, 1);
    std::vector<std::string> lines = console_lines(r.out);
    std::size_t fix = 0;
    while (fix < lines.size() && lines[fix].rfind("  Fix: the file's name holds characters that ", 0) != 0) ++fix;
    ASSERT_LT(fix + 1, lines.size()) << r.out;
    const std::string tail = ", so no list saved in that code page opens it: rename the file to a name of characters "
                             "the code page has, and write that name in the list (the next line is the PowerShell command)";
    EXPECT_EQ(lines[fix].substr(lines[fix].size() - std::min(lines[fix].size(), tail.size())), tail);
    EXPECT_NE(lines[fix + 1].find("Rename-Item -LiteralPath " + onsei_built + " -NewName 'clip_001.wav'"),
              std::string::npos)
        << lines[fix + 1];
    bool warned = false;
    for (const std::string& line : lines) {
        warned = warned || line.rfind("Warning: the list looks like UTF-8: the Windows wav2rom reads it in ", 0) == 0;
    }
    EXPECT_TRUE(warned) << r.out;
}

}  // namespace
