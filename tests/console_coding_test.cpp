// romplan and rom2wav on consoles of each encoding: the bytes each prints in
// each locale and for each setting of WAV2ROM_CONSOLE, for lists and scripts
// whose names are UTF-8, code page 932 or neither. The Windows build, whose
// output the tests always redirect, prints code page 932 unless the variable
// says otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tool_run.hpp"
#include "wav_writer.hpp"

namespace {

struct Console {
    const char* label;
    const char* locale;    // the locale's variables, applied on POSIX only
    const char* variable;  // WAV2ROM_CONSOLE's setting, or ""
    bool utf8_posix;       // the texts come in UTF-8 on Linux
    bool utf8_windows;     // and in the Windows build, its output redirected
};

const Console consoles[] = {
    {"the C locale", "LC_ALL=C", "", false, false},
    {"C.UTF-8", "LC_ALL=C.UTF-8", "", true, false},
    {"ja_JP.UTF-8", "LC_ALL=ja_JP.UTF-8", "", true, false},
    {"LC_CTYPE alone", "LANG=C LC_CTYPE=C.UTF-8", "", true, false},
    {"LANG alone", "LANG=C.UTF-8", "", true, false},
    {"LC_ALL over LC_CTYPE", "LC_CTYPE=C.UTF-8 LC_ALL=C", "", false, false},
    {"utf-8 in the C locale", "LC_ALL=C", "WAV2ROM_CONSOLE=utf-8", true, true},
    {"UTF-8 in the C locale", "LC_ALL=C", "WAV2ROM_CONSOLE=UTF-8", true, true},
    {"cp932 in C.UTF-8", "LC_ALL=C.UTF-8", "WAV2ROM_CONSOLE=cp932", false, false},
    {"an empty variable in C.UTF-8", "LC_ALL=C.UTF-8", "WAV2ROM_CONSOLE=", true, false},
};

bool utf8_console(const Console& c) { return wav2rom_on_windows() ? c.utf8_windows : c.utf8_posix; }

bool japanese_locale_missing() {
    TempDir dir;
    ToolResult r = run_limited({"locale", "-a"}, dir.path());
    return r.out.find("ja_JP.utf8") == std::string::npos && r.out.find("ja_JP.UTF-8") == std::string::npos;
}

// The environment of the run: only what the row sets, the tester's own
// locale and setting taken away. Under Wine the locale stays as the stage set it.
std::string runner(const Console& c) {
    std::string words = "env -u WAV2ROM_CONSOLE ";
    if (wav2rom_on_windows()) {
        const char* tool_runner = std::getenv("TOOL_RUNNER");
        return words + c.variable + " " + (tool_runner ? tool_runner : "");
    }
    return words + "-u LC_ALL -u LC_CTYPE -u LANG " + c.locale + " " + c.variable;
}

std::string romplan_path() { return tool_path("ROMPLAN"); }

// rom2wav stands beside romplan in both builds.
std::string rom2wav_path() {
    std::string plan = romplan_path();
    std::string folder = plan.substr(0, plan.find_last_of('/') + 1);
    bool exe = plan.size() > 4 && plan.compare(plan.size() - 4, 4, ".exe") == 0;
    return folder + (exe ? "rom2wav.exe" : "rom2wav");
}

ToolResult run_on(const Console& c, const std::string& tool, const std::vector<std::string>& args,
                  const std::string& folder) {
    return run_tool_through(runner(c), tool, args, folder);
}

// The tool forced to code page 932: the bytes the other tests pin.
ToolResult run_cp932(const std::string& tool, const std::vector<std::string>& args, const std::string& folder) {
    return run_tool(tool, args, folder);
}

std::string crlf(const std::string& utf8) {
    std::string out;
    for (char c : utf8) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// A text as the console of the row prints it.
std::string in_console(bool utf8, const std::string& text) { return utf8 ? crlf(text) : cp932(text); }

#define SKIP_MISSING_LOCALE(c)                                                        \
    if (std::string((c).locale).find("ja_JP") != std::string::npos &&                 \
        !wav2rom_on_windows() && japanese_locale_missing()) {                         \
        if (in_ci()) ADD_FAILURE() << "no ja_JP.UTF-8 locale";                        \
        continue;                                                                     \
    }

// Texts alone, whole: in UTF-8 they are the code page 932 bytes turned to
// UTF-8, wav2rom's own messages among romplan's too.
TEST(ConsoleCoding, EachToolsTextsComeInTheConsolesEncoding) {
    struct Run {
        std::string tool;
        std::vector<std::string> args;
        int status;
    };
    const Run runs[] = {
        {romplan_path(), {}, 9},                                 // the usage
        {rom2wav_path(), {}, 9},
        {romplan_path(), {"missing.txt", "8000", "8"}, 1},       // wav2rom's message about the list
        {romplan_path(), {"missing.txt", "999", "8"}, 1},        // and about a setting
        {rom2wav_path(), {"missing.hex", "s.txt", "7", "."}, 1},
    };
    TempDir dir;
    for (const Run& run : runs) {
        ToolResult reference = run_cp932(run.tool, run.args, dir.path());
        ASSERT_EQ(reference.status, run.status) << run.tool;
        ASSERT_NE(utf8_of_cp932(reference.out), reference.out) << "no text beyond ASCII";
        for (const Console& c : consoles) {
            SKIP_MISSING_LOCALE(c);
            SCOPED_TRACE(run.tool + " " + std::to_string(run.args.size()) + " in " + c.label);
            ToolResult r = run_on(c, run.tool, run.args, dir.path());
            EXPECT_EQ(r.status, run.status);
            EXPECT_EQ(r.out, utf8_console(c) ? utf8_of_cp932(reference.out) : reference.out);
            EXPECT_EQ(r.err, "");
        }
    }
}

// A list's names, all read one way on a UTF-8 console.
struct Names {
    const char* label;
    std::vector<std::string> names;        // the list's lines, bytes
    std::vector<std::string> shown_utf8;   // each as a UTF-8 console shows it
    std::vector<std::string> shown_cp932;  // and as Linux shows it in code page 932
};

const std::string nihon_cp932 = "\x93\xFA\x96\x7B";  // 日本

const Names name_rows[] = {
    {"UTF-8", {"日本.wav", "a.wav"}, {"日本.wav", "a.wav"}, {"日本.wav", "a.wav"}},
    {"code page 932", {nihon_cp932 + ".wav", "\xB1.wav"}, {"日本.wav", "ｱ.wav"},
     {nihon_cp932 + ".wav", "\xB1.wav"}},
    // Valid UTF-8 is valid code page 932 too: one code page 932 name decides for both.
    {"code page 932 and UTF-8 that reads as code page 932", {nihon_cp932 + ".wav", "日本.wav"},
     {"日本.wav", "譌･譛ｬ.wav"}, {nihon_cp932 + ".wav", "日本.wav"}},
    {"invalid in both", {"\xFF\x82\xA0.wav"}, {"<0xFF><0x82><0xA0>.wav"}, {"<0xFF><0x82><0xA0>.wav"}},
    {"code page 932 and UTF-8 that does not", {nihon_cp932 + ".wav", "こ.wav"},
     {"<0x93><0xFA><0x96>{.wav", "<0xE3><0x81><0x93>.wav"}, {nihon_cp932 + ".wav", "こ.wav"}},
    {"controls and hidden characters in UTF-8", {"a\x01" "b.wav", "c\u200Bd.wav", "e\tf.wav"},
     {"a<0x01>b.wav", "c<U+200B>d.wav", "e<TAB>f.wav"}, {"a<0x01>b.wav", "c<U+200B>d.wav", "e<TAB>f.wav"}},
};

std::string list_of(const Names& row) {
    std::string list;
    for (const std::string& name : row.names) list += name + "\r\n";
    return list;
}

std::string number_of(std::size_t i) {
    char text[8];
    std::snprintf(text, sizeof text, "[%03u] ", static_cast<unsigned>(i + 1));
    return text;
}

// The name's line and the converter's message about the missing file; the
// converter's own texts come in the console's encoding too.
TEST(ConsoleCoding, RomplanShowsEveryNameOfAListOneWay) {
    for (const Names& row : name_rows) {
        TempDir dir;
        dir.write("list.txt", list_of(row));
        ToolResult reference = run_cp932(romplan_path(), {"list.txt", "8000", "8"}, dir.path());
        ASSERT_EQ(reference.status, 1) << row.label << "\n" << reference.out;
        for (const Console& c : consoles) {
            SKIP_MISSING_LOCALE(c);
            SCOPED_TRACE(std::string(row.label) + " in " + c.label);
            ToolResult r = run_on(c, romplan_path(), {"list.txt", "8000", "8"}, dir.path());
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.err, "");
            if (!utf8_console(c)) {
                EXPECT_EQ(r.out, reference.out);
                if (wav2rom_on_windows()) continue;
            }
            bool utf8 = utf8_console(c);
            for (std::size_t i = 0; i < row.names.size(); ++i) {
                const std::string& shown = utf8 ? row.shown_utf8[i] : row.shown_cp932[i];
                std::string line = number_of(i) + in_console(utf8, "名前:") + shown + "\r\n";
                EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
                if (wav2rom_on_windows()) continue;  // its errno for such names is its own
                std::string message = in_console(utf8, "入力ﾌｧｲﾙ(WAV)のfopen()ｴﾗｰ fname:") + shown + " errno:2\r\n";
                EXPECT_NE(r.out.find(message), std::string::npos) << message << "\n" << r.out;
            }
            std::string result = in_console(utf8, "結果:wav2romは[001]で停止する 問題のあるｸﾘｯﾌﾟ:") +
                                 std::to_string(row.names.size()) + in_console(utf8, "個\n");
            EXPECT_EQ(r.out.substr(r.out.size() - std::min(r.out.size(), result.size())), result);
        }
    }
}

// A command names the file's real bytes: on a UTF-8 console a name shown as
// other bytes gets the advice to rename instead.
TEST(ConsoleCoding, ACommandOnlyWhereTheNameShowsAsItsOwnBytes) {
    if (wav2rom_on_windows()) GTEST_SKIP() << "the file names are Linux's bytes";
    const Console utf8_console_row = consoles[1];
    const Console cp932_console_row = consoles[0];
    struct Case {
        const char* label;
        std::string name;
        const Console* console;
        bool command;
        std::string shown;  // where the advice is to rename
    };
    const Case cases[] = {
        {"UTF-8 on UTF-8", "日本.wav", &utf8_console_row, true, ""},
        {"code page 932 on UTF-8", nihon_cp932 + ".wav", &utf8_console_row, false, "日本.wav"},
        {"code page 932 on code page 932", nihon_cp932 + ".wav", &cp932_console_row, true, ""},
        {"ASCII on UTF-8", "plain.wav", &utf8_console_row, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        dir.write(c.name, adpcm_wav());
        dir.write("list.txt", c.name + "\r\n");
        ToolResult r = run_on(*c.console, romplan_path(), {"list.txt", "8000", "8"}, dir.path());
        EXPECT_EQ(r.status, 1);
        bool utf8 = c.console->utf8_posix;
        std::string fix = in_console(utf8, "  対策:");
        std::size_t at = r.out.find(fix);
        ASSERT_NE(at, std::string::npos) << r.out;
        std::string line = r.out.substr(at, r.out.find("\r\n", at) + 2 - at);
        if (c.command) {
            EXPECT_EQ(line.rfind(fix + "sox -t wav '" + c.name + "' ", 0), 0u) << line;
        } else {
            std::string rename = "  対策:ﾌｧｲﾙ名を変える (制御文字･見えない文字･不正なﾊﾞｲﾄを含む名前にｺﾏﾝﾄﾞは示さない) 名前:";
            EXPECT_EQ(line, crlf(rename) + c.shown + "\r\n");
        }
    }
}

// rom2wav's line for each clip names its WAV file in the one reading the
// script's names allow.
TEST(ConsoleCoding, Rom2wavNamesItsFilesInTheScriptsOneReading) {
    if (wav2rom_on_windows()) GTEST_SKIP() << "the file names are Linux's bytes";
    for (const Names& row : name_rows) {
        if (row.names[0].find('\x01') != std::string::npos) continue;  // rom2wav's names hold no control
        TempDir dir;
        for (const std::string& name : row.names) dir.write(name, mono16(8000, {-3000, 3000, 100, 0}));
        dir.write("list.txt", list_of(row));
        ToolResult made = run_wav2rom({"o.hex", "s.txt", "list.txt", "8000", "16"}, dir.path());
        ASSERT_EQ(made.status, 0) << row.label << made.out;
        for (const Console& c : consoles) {
            SKIP_MISSING_LOCALE(c);
            SCOPED_TRACE(std::string(row.label) + " in " + c.label);
            std::filesystem::remove_all(dir / "out");
            std::filesystem::create_directory(dir / "out");
            ToolResult r = run_on(c, rom2wav_path(), {"o.hex", "s.txt", "16", "out"}, dir.path());
            ASSERT_EQ(r.status, 0) << r.out;
            bool utf8 = utf8_console(c);
            for (std::size_t i = 0; i < row.names.size(); ++i) {
                const std::string& shown = utf8 ? row.shown_utf8[i] : row.names[i];
                std::string tail = in_console(utf8, "秒") + " fname:out/00" + std::to_string(i + 1) + "_" +
                                   shown + "\r\n";
                EXPECT_NE(r.out.find(tail), std::string::npos) << tail << "\n" << r.out;
            }
            std::string done = in_console(utf8, "WAVﾌｧｲﾙを") + std::to_string(row.names.size()) +
                               in_console(utf8, "個出力しました 合計ｻﾝﾌﾟﾙ数:");
            EXPECT_NE(r.out.find(done), std::string::npos) << r.out;
        }
    }
}

// A control byte in the folder rom2wav writes into is shown by its number on
// a UTF-8 console, as the names romplan and romfix show are; never raw.
TEST(ConsoleCoding, Rom2wavShowsAControlInItsFolderByItsNumber) {
    if (wav2rom_on_windows()) GTEST_SKIP() << "a Windows folder's name holds no control";
    TempDir dir;
    dir.write("a.wav", mono16(8000, {-3000, 3000, 100, 0}));
    dir.write("list.txt", "a.wav\n");
    ToolResult made = run_wav2rom({"o.hex", "s.txt", "list.txt", "8000", "16"}, dir.path());
    ASSERT_EQ(made.status, 0) << made.out;
    const std::string folder = "out\x1b[2J";
    std::filesystem::create_directory(dir / folder);
    for (const Console& c : consoles) {
        if (!utf8_console(c)) continue;
        SKIP_MISSING_LOCALE(c);
        SCOPED_TRACE(c.label);
        ToolResult r = run_on(c, rom2wav_path(), {"o.hex", "s.txt", "16", folder}, dir.path());
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << "a raw ESC reached the console";
        EXPECT_NE(r.out.find(" fname:out<0x1B>[2J/001_a.wav\r\n"), std::string::npos) << r.out;
    }
}

}  // namespace

namespace {

// romplan reads a list's names ahead up to 16 MiB of pieces (each a length,
// a line end and its bytes: two for a blank line); past that every name is
// shown escaped, even one that came before the bound.
TEST(ConsoleCoding, PastTheBoundOfTheReadingAheadNamesAreEscaped) {
    if (wav2rom_on_windows()) GTEST_SKIP() << "a list of 17 MB takes minutes under Wine";
    const Console utf8_row = consoles[1];
    struct Case {
        std::size_t blank_lines;
        std::string shown;
    };
    const Case cases[] = {
        {8u << 20, "<0xE6><0x97><0xA5><0xE6><0x9C><0xAC>.wav"},  // 16 MiB of pieces and more
        {(8u << 20) - 16, "日本.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blank_lines);
        TempDir dir;
        dir.write("list.txt", "日本.wav\n" + std::string(c.blank_lines, '\n'));
        ToolResult r = run_on(utf8_row, romplan_path(), {"list.txt", "8000", "8"}, dir.path());
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out.rfind("[001] 名前:" + c.shown + "\r\n", 0), 0u) << r.out.substr(0, 200);
    }
}

}  // namespace
