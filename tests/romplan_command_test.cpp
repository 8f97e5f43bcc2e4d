// romplan's sox commands, for a file romfix does not read (ADPCM), name by
// name: the exact bytes each build prints, on its code page 932 console:
// quoted for its shell (a POSIX shell on Linux, PowerShell on Windows) where
// the console shows the name as its own bytes; else, on Linux, spelled in
// printf's octal escapes, and on Windows the advice to rename the file. On
// Linux each command is also run by sh, with a sox of its own, to see that the
// shell hands sox the very names.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "real_tools.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"
#include "wording.hpp"

namespace {

// What a build prints for one name.
struct Fix {
    enum Kind { command, rename, unopened } kind;
    std::string in, out;  // command: its two words, the file and its _8000.wav
    std::string shown;    // the name's visible form, "" where it shows as itself
};

Fix command(std::string in, std::string out) { return {Fix::command, std::move(in), std::move(out), ""}; }

// A name the console shows otherwise, in a command that spells its bytes.
Fix spelled(std::string shown, std::string in, std::string out) {
    return {Fix::command, std::move(in), std::move(out), std::move(shown)};
}

Fix rename(std::string shown) { return {Fix::rename, "", "", std::move(shown)}; }

// Windows names hold no control character and no |: such a file cannot be opened there.
Fix unopened(std::string shown) { return {Fix::unopened, "", "", std::move(shown)}; }

struct Row {
    const char* label;
    std::string name;  // the list's line, bytes
    Fix on_linux;
    Fix on_windows;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.label; }

const Fix& expected(const Row& row) { return wav2rom_on_windows() ? row.on_windows : row.on_linux; }

std::string name_shown(const Row& row) {
    const Fix& fix = expected(row);
    return fix.shown.empty() ? row.name : fix.shown;
}

const std::string rename_text = "  対策:ﾌｧｲﾙ名を変える (制御文字･見えない文字･不正なﾊﾞｲﾄを含む名前にｺﾏﾝﾄﾞは示さない) 名前:";

// The fix line of an ADPCM WAV file at 8000.
std::string fix_line(const Fix& fix) {
    switch (fix.kind) {
        case Fix::command:
            return cp932("  対策:") + "sox -t wav " + fix.in + " -b 16 -e signed-integer -r 8000 " + fix.out +
                   "\r\n";
        case Fix::rename: return cp932(rename_text) + fix.shown + "\r\n";
        case Fix::unopened: return cp932("  対策:上の名前(ｶﾚﾝﾄﾌｫﾙﾀﾞからの相対ﾊﾟｽ)を確認する\n");
    }
    return "";
}

// Every control byte of the output but the CR LF that end its lines.
std::string stray_controls(const std::string& out) {
    std::string found;
    for (std::size_t i = 0; i < out.size(); ++i) {
        auto b = static_cast<unsigned char>(out[i]);
        bool line_end = (b == '\r' && i + 1 < out.size() && out[i + 1] == '\n') ||
                        (b == '\n' && i > 0 && out[i - 1] == '\r');
        if ((b < 0x20 || b == 0x7F) && !line_end) found += out[i];
    }
    return found;
}

// The file the name refers to, where the build under test looks for it.
void write_listed(const TempDir& dir, const std::string& name, const std::string& bytes) {
    std::filesystem::path path = dir / tool_file_name(name);
    std::filesystem::create_directories(path.parent_path());
    write_file(path.string(), bytes);
}

ToolResult plan_of(const TempDir& dir, const std::string& name, const std::string& bytes, const char* rate) {
    write_listed(dir, name, bytes);
    dir.write("list.txt", name + "\n");
    return run_romplan({"list.txt", rate, "16"}, dir.path());
}

class FixCommands : public testing::TestWithParam<Row> {};

// The name line, the converter's message and the fix line, each byte for byte;
// and no control byte anywhere but in the line ends.
TEST_P(FixCommands, AreQuotedForTheBuildsShellOrWithheld) {
    const Row& row = GetParam();
    TempDir dir;
    ToolResult r = plan_of(dir, row.name, adpcm_wav(), "8000");
    EXPECT_EQ(r.status, 1);
    const std::string shown = name_shown(row);
    EXPECT_EQ(line_starting_bytes(r.out, "[001] "), "[001] " + cp932("名前:") + shown + "\r\n");
    // An unopened name's message up to its errno, which is the platform's.
    std::string unopened = said("msg_wav_fopen", shown.c_str(), 0);
    std::string message = expected(row).kind == Fix::unopened
                              ? unopened.substr(0, unopened.rfind("errno:") + 6)
                              : said("msg_format_id", shown.c_str());
    EXPECT_NE(r.out.find(message), std::string::npos) << r.out;
    EXPECT_EQ(line_starting_bytes(r.out, cp932("  対策:")), fix_line(expected(row)));
    EXPECT_EQ(stray_controls(r.out), "");
}

// Pasted into sh, the command hands sox the listed file (its bytes read
// through the first name) and its _8000.wav beside it, and runs nothing else.
TEST_P(FixCommands, GiveShTheFilesAsTheyAre) {
    const Row& row = GetParam();
    if (wav2rom_on_windows()) GTEST_SKIP() << "the Windows build's commands are for PowerShell";
    if (row.on_linux.kind != Fix::command) GTEST_SKIP() << "no command for this name";
    TempDir dir;
    ToolResult r = plan_of(dir, row.name, adpcm_wav(), "8000");
    const std::string start = cp932("  対策:");
    std::string line = line_starting_bytes(r.out, start);
    ASSERT_GT(line.size(), start.size() + 2);
    std::string pasted = line.substr(start.size(), line.size() - start.size() - 2);
    const std::string sox = "sox() { cat -- \"$3\" >got.wav && : >\"${10}\"; }\n";
    ToolResult sh = run_limited({"sh", "-c", sox + pasted}, dir.path());
    EXPECT_EQ(sh.status, 0) << sh.err;
    EXPECT_EQ(dir.read("got.wav"), adpcm_wav());
    std::string stem = row.name.substr(0, row.name.rfind('.'));
    std::string fixed_name = stem + "_8000.wav";
    EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"list.txt", row.name, fixed_name, "got.wav"}))
        << "the command ran more, or named another file";
}

std::string fixed(const std::string& quoted_name) {
    return quoted_name.substr(0, quoted_name.size() - 5) + "_8000.wav'";
}

// The same name quoted the same way in both words.
Fix both(const std::string& quoted_name) { return command(quoted_name, fixed(quoted_name)); }

INSTANTIATE_TEST_SUITE_P(
    Names, FixCommands,
    testing::Values(
        Row{"Plain", "a b.wav", both("'a b.wav'"), both("'a b.wav'")},
        Row{"AsciiQuoteAndSubstitution", "it's $(id).wav", both("'it'\\''s $(id).wav'"), both("'it''s $(id).wav'")},
        Row{"TwoQuotes", "''.wav", both("''\\'''\\''.wav'"), both("'''''.wav'")},
        // sox runs the program of an input named |program, reads a URL
        // through wget and takes - for standard input or an option.
        Row{"Pipe", "|touch p4.wav", both("'./|touch p4.wav'"), unopened("|touch p4.wav")},
        Row{"Url", "http:$(touch p5).wav", both("'./http:$(touch p5).wav'"), both("'./http:$(touch p5).wav'")},
        Row{"Dash", "-n.wav", both("'./-n.wav'"), both("'./-n.wav'")},
        // A colon at 1 is a drive letter's, never a scheme's: on Linux a name
        // like any other; on Windows drive C's root, where the file is not.
        Row{"DriveLetter", "C:\\a.wav", both("'C:\\a.wav'"), unopened("C:\\a.wav")},
        Row{"BackticksAndSemicolons", "a$(touch p1)`touch p2`;touch p3;.wav",
            both("'a$(touch p1)`touch p2`;touch p3;.wav'"), both("'a$(touch p1)`touch p2`;touch p3;.wav'")},
        // x’;calc;’.wav and ‘q.wav in code page 932.
        Row{"Cp932RightQuotes", "x\x81\x66;calc;\x81\x66.wav", both("'x\x81\x66;calc;\x81\x66.wav'"),
            both("'x\x81\x66\x81\x66;calc;\x81\x66\x81\x66.wav'")},
        Row{"Cp932LeftQuote", "\x81\x65q.wav", both("'\x81\x65q.wav'"), both("'\x81\x65\x81\x65q.wav'")},
        // ａe.wav: 82 81 is one character; the 81 65 across it is no quote.
        Row{"SecondByteIsNoQuote", "\x82\x81" "e.wav", both("'\x82\x81" "e.wav'"), both("'\x82\x81" "e.wav'")},
        // ソ.wav: 83 5C is one character; its 5C is no folder's end.
        Row{"SecondByteIsNoBackslash", "\x83\x5C.wav", both("'\x83\x5C.wav'"), both("'\x83\x5C.wav'")},
        // it’s $(id).wav in UTF-8, which is valid code page 932 too: ’ is 81 66 there.
        Row{"Utf8RightQuote", "it\xE2\x80\x99s $(id).wav",
            spelled("it\x81\x66s $(id).wav", "\"$(printf 'it\\342\\200\\231s \\044\\050id\\051.wav')\"",
                    "\"$(printf 'it\\342\\200\\231s \\044\\050id\\051_8000.wav')\""),
            both("'it\xE2\x80\x99\xE2\x80\x99s $(id).wav'")},
        // ‘a‚b‛c.wav in UTF-8, valid code page 932 too; code page 932 has ‘ alone.
        Row{"Utf8LeftAndLowQuotes", "\xE2\x80\x98" "a\xE2\x80\x9A" "b\xE2\x80\x9B" "c.wav",
            spelled("\x81\x65" "a<0xE2><0x80><0x9A>b<0xE2><0x80><0x9B>c.wav",
                    "\"$(printf '\\342\\200\\230a\\342\\200\\232b\\342\\200\\233c.wav')\"",
                    "\"$(printf '\\342\\200\\230a\\342\\200\\232b\\342\\200\\233c_8000.wav')\""),
            both("'\xE2\x80\x98\xE2\x80\x98" "a\xE2\x80\x9A\xE2\x80\x9A" "b\xE2\x80\x9B\xE2\x80\x9B" "c.wav'")},
        // ‘.wav in UTF-8: 98 2E is no code page 932 character.
        Row{"Utf8QuoteNotInCp932", "\xE2\x80\x98.wav",
            spelled("\x81\x65.wav", "\"$(printf '\\342\\200\\230.wav')\"", "\"$(printf '\\342\\200\\230_8000.wav')\""),
            rename("\xE2\x80<0x98>.wav")},
        // 音声.wav in UTF-8 (valid code page 932 too) and in code page 932.
        Row{"Utf8Japanese", "\xE9\x9F\xB3\xE5\xA3\xB0.wav",
            spelled("\x89\xB9\x90\xBA.wav", "\"$(printf '\\351\\237\\263\\345\\243\\260.wav')\"",
                    "\"$(printf '\\351\\237\\263\\345\\243\\260_8000.wav')\""),
            both("'\xE9\x9F\xB3\xE5\xA3\xB0.wav'")},
        Row{"Cp932Japanese", "\x89\xB9\x90\xBA.wav", both("'\x89\xB9\x90\xBA.wav'"), both("'\x89\xB9\x90\xBA.wav'")},
        // あ.wav in UTF-8: 82 2E is no code page 932 character.
        Row{"Utf8NotInCp932", "\xE3\x81\x82.wav",
            spelled("\x82\xA0.wav", "\"$(printf '\\343\\201\\202.wav')\"", "\"$(printf '\\343\\201\\202_8000.wav')\""),
            rename("\xE3\x81<0x82>.wav")},
        Row{"CarriageReturn", "a\rb.wav",
            spelled("a<CR>b.wav", "\"$(printf 'a\\015b.wav')\"", "\"$(printf 'a\\015b_8000.wav')\""),
            unopened("a<CR>b.wav")},
        Row{"Escape", "a\x1b[31mred.wav",
            spelled("a<0x1B>[31mred.wav", "\"$(printf 'a\\033\\13331mred.wav')\"",
                    "\"$(printf 'a\\033\\13331mred_8000.wav')\""),
            unopened("a<0x1B>[31mred.wav")},
        Row{"Tab", "a\tb.wav", spelled("a<TAB>b.wav", "\"$(printf 'a\\011b.wav')\"", "\"$(printf 'a\\011b_8000.wav')\""),
            unopened("a<TAB>b.wav")},
        Row{"Delete", "a\x7f.wav", spelled("a<0x7F>.wav", "\"$(printf 'a\\177.wav')\"", "\"$(printf 'a\\177_8000.wav')\""),
            rename("a<0x7F>.wav")},
        Row{"LeadByteWithoutSecond", "a\x81.wav",
            spelled("a<0x81>.wav", "\"$(printf 'a\\201.wav')\"", "\"$(printf 'a\\201_8000.wav')\""),
            rename("a<0x81>.wav")},
        Row{"ByteOfNoCharacter", "c\xA0.wav",
            spelled("c<0xA0>.wav", "\"$(printf 'c\\240.wav')\"", "\"$(printf 'c\\240_8000.wav')\""),
            rename("c<0xA0>.wav")},
        // Its output is ASCII, quoted as it is.
        Row{"LeadByteAtTheEnd", "d.wav\xFC", spelled("d.wav<0xFC>", "\"$(printf 'd.wav\\374')\"", "'d_8000.wav'"),
            rename("d.wav<0xFC>")},
        Row{"Utf8C1Control", "a\xC2\x85.wav",
            spelled("a<U+0085>.wav", "\"$(printf 'a\\302\\205.wav')\"", "\"$(printf 'a\\302\\205_8000.wav')\""),
            rename("a<U+0085>.wav")},
        Row{"Utf8ZeroWidthSpace", "a\xE2\x80\x8B.wav",
            spelled("a<U+200B>.wav", "\"$(printf 'a\\342\\200\\213.wav')\"", "\"$(printf 'a\\342\\200\\213_8000.wav')\""),
            rename("a<U+200B>.wav")},
        // Valid code page 932 too, where its bytes show as two characters; a
        // console set to UTF-8 would turn the rest of the line around.
        Row{"Utf8RightToLeftOverride", "x\xE2\x80\xAEvaw.3pm.wav",
            spelled("x<U+202E>vaw.3pm.wav", "\"$(printf 'x\\342\\200\\256vaw.3pm.wav')\"",
                    "\"$(printf 'x\\342\\200\\256vaw.3pm_8000.wav')\""),
            rename("x<U+202E>vaw.3pm.wav")},
        Row{"Utf8Isolate", "a\xE2\x81\xA6" "b.wav",
            spelled("a<U+2066>b.wav", "\"$(printf 'a\\342\\201\\246b.wav')\"", "\"$(printf 'a\\342\\201\\246b_8000.wav')\""),
            rename("a<U+2066>b.wav")},
        // Format characters beyond those: a word joiner, a zero-width no-break
        // space inside the name, a soft hyphen, a tag letter, and the line
        // separator.
        Row{"Utf8WordJoiner", "a\xE2\x81\xA0" "b.wav",
            spelled("a<U+2060>b.wav", "\"$(printf 'a\\342\\201\\240b.wav')\"", "\"$(printf 'a\\342\\201\\240b_8000.wav')\""),
            rename("a<U+2060>b.wav")},
        Row{"Utf8NoBreakSpaceOfZeroWidth", "a\xEF\xBB\xBF.wav",
            spelled("a<U+FEFF>.wav", "\"$(printf 'a\\357\\273\\277.wav')\"", "\"$(printf 'a\\357\\273\\277_8000.wav')\""),
            rename("a<U+FEFF>.wav")},
        Row{"Utf8SoftHyphen", "a\xC2\xAD" "b.wav",
            spelled("a<U+00AD>b.wav", "\"$(printf 'a\\302\\255b.wav')\"", "\"$(printf 'a\\302\\255b_8000.wav')\""),
            rename("a<U+00AD>b.wav")},
        Row{"Utf8TagLetter", "a\xF3\xA0\x81\x81.wav",
            spelled("a<U+E0041>.wav", "\"$(printf 'a\\363\\240\\201\\201.wav')\"",
                    "\"$(printf 'a\\363\\240\\201\\201_8000.wav')\""),
            rename("a<U+E0041>.wav")},
        Row{"Utf8LineSeparator", "a\xE2\x80\xA8" "b.wav",
            spelled("a<U+2028>b.wav", "\"$(printf 'a\\342\\200\\250b.wav')\"", "\"$(printf 'a\\342\\200\\250b_8000.wav')\""),
            rename("a<U+2028>b.wav")}),
    [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.label); });

// The real sox, given the commands of names it would read otherwise, reads
// the listed file and runs no program.
TEST(FixCommands, RunBySoxReadTheListedFile) {
    if (wav2rom_on_windows()) GTEST_SKIP() << "the Windows build's commands are for PowerShell";
    REQUIRE_TOOL("sox");
    for (const std::string name : {"|touch pwned.wav", "http:$(touch pwned).wav", "ftp:x.wav", "-.wav"}) {
        SCOPED_TRACE(name);
        TempDir dir;
        // An ADPCM file sox itself decodes.
        ASSERT_NO_FATAL_FAILURE(make_input(dir, sox_synth({"-r", "8000", "-e", "ima-adpcm"}, "src.wav", "0.1 sine 440")));
        ToolResult r = plan_of(dir, name, dir.read("src.wav"), "8000");
        const std::string start = cp932("  対策:");
        std::string line = line_starting_bytes(r.out, start);
        ASSERT_GT(line.size(), start.size() + 2);
        std::string pasted = line.substr(start.size(), line.size() - start.size() - 2);
        ToolResult sh = run_limited({"sh", "-c", pasted}, dir.path());
        EXPECT_EQ(sh.status, 0) << sh.err;
        EXPECT_FALSE(dir.exists("pwned"));
        EXPECT_TRUE(dir.exists(name.substr(0, name.size() - 4) + "_8000.wav"));
    }
}

// romfix's command for the list follows the same rules, its list's name as
// given and the folder beside in the current one; where the list's name is
// spelled, sh hands romfix the list itself.
TEST(RomfixCommand, IsQuotedForTheBuildsShellOrWithheld) {
    struct Case {
        std::string list;
        std::string on_linux, on_windows;  // the last line, UTF-8
    };
    const std::string withheld =
        "対策:romfixで直せるが、ﾘｽﾄの名前に見えない文字か不正なﾊﾞｲﾄがあるのでｺﾏﾝﾄﾞは示さない: ﾘｽﾄの名前を変える";
    const Case cases[] = {
        {"it's.txt", "対策:romfix 'it'\\''s.txt' 8000 'it'\\''s_8000'", "対策:romfix 'it''s.txt' 8000 'it''s_8000'"},
        {"sub/my list.txt", "対策:romfix 'sub/my list.txt' 8000 'my list_8000'",
         "対策:romfix 'sub/my list.txt' 8000 'my list_8000'"},
        {".lst", "対策:romfix '.lst' 8000 '.lst_8000'", "対策:romfix '.lst' 8000 '.lst_8000'"},
        // On Linux spelled for sh; PowerShell takes no byte that is no character.
        {"r\x7f.txt", "対策:romfix \"$(printf 'r\\177.txt')\" 8000 \"$(printf 'r\\177_8000')\"", withheld},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        TempDir dir;
        std::filesystem::create_directories(dir / "sub");
        dir.write("a.wav", mono16(22050, std::vector<std::int16_t>(2205, 100)));
        dir.write(tool_file_name(c.list), "a.wav\n");
        ToolResult r = run_romplan({c.list, "8000", "16"}, dir.path());
        EXPECT_EQ(r.status, 0);
        const std::string& last = wav2rom_on_windows() ? c.on_windows : c.on_linux;
        EXPECT_EQ(r.out.substr(r.out.rfind("\r\n", r.out.size() - 3) + 2), cp932(last + "\n"));
        if (wav2rom_on_windows() || last == withheld) continue;
        std::string command = last.substr(last.find("romfix"));
        const std::string romfix = "romfix() { cat -- \"$1\" >got.txt; }\n";
        ToolResult sh = run_limited({"sh", "-c", romfix + command}, dir.path());
        EXPECT_EQ(sh.status, 0) << sh.err;
        EXPECT_EQ(dir.read("got.txt"), "a.wav\n");
    }
}

}  // namespace
