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

#include "console_rows.hpp"
#include "tool_run.hpp"
#include "wasm_differences.hpp"
#include "wav_writer.hpp"
#include "wording.hpp"

namespace {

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

bool japanese_locale_missing() {
    TempDir dir;
    ToolResult r = run_limited({"locale", "-a"}, dir.path());
    return r.out.find("ja_JP.utf8") == std::string::npos && r.out.find("ja_JP.UTF-8") == std::string::npos;
}

std::string romplan_path() { return tool_path("ROMPLAN"); }

// rom2wav stands beside romplan in every build.
std::string rom2wav_path() { return tool_beside(romplan_path(), "rom2wav"); }

ToolResult run_on(const Console& c, const std::string& tool, const std::vector<std::string>& args,
                  const std::string& folder) {
    return run_tool_through(runner(c), tool, args, folder);
}

// The tool forced to code page 932: the bytes the other tests pin.
ToolResult run_cp932(const std::string& tool, const std::vector<std::string>& args, const std::string& folder) {
    return run_tool(tool, args, folder);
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

// What wav2rom does with a FIFO or a device, which romplan does not read, is
// romplan's own text: on a UTF-8 console it comes once in UTF-8, as the code
// page 932 report turned to UTF-8, never encoded a second time.
TEST(ConsoleCoding, RomplansLineForAFifoOrADeviceIsItsOwnUtf8) {
    if (wav2rom_on_windows()) GTEST_SKIP() << "FIFOs and /dev need Linux";
    const Console utf8_variable = {"utf-8 in the C locale", "LC_ALL=C", "WAV2ROM_CONSOLE=utf-8", true, true};
    TempDir dir;
    ASSERT_EQ(run_limited({"mkfifo", "pipe.wav"}, dir.path()).status, 0);
    std::filesystem::create_symlink("/dev/null", dir / "null.wav");  // a "/" line would end the list
    for (const char* name : {"pipe.wav", "null.wav"}) {
        SCOPED_TRACE(name);
        dir.write("list.txt", std::string(name) + "\n");
        ToolResult reference = run_cp932(romplan_path(), {"list.txt", "8000", "8"}, dir.path());
        ToolResult r = run_on(utf8_variable, romplan_path(), {"list.txt", "8000", "8"}, dir.path());
        EXPECT_EQ(r.status, 1);
        const std::string head = "  wav2romの動作:";
        std::size_t at = r.out.find(head);
        ASSERT_NE(at, std::string::npos) << r.out;
        std::string line = r.out.substr(at, r.out.find('\n', at) + 1 - at);
        std::size_t cp932_at = reference.out.find(cp932(head));
        ASSERT_NE(cp932_at, std::string::npos) << reference.out;
        std::string cp932_line = reference.out.substr(cp932_at, reference.out.find('\n', cp932_at) + 1 - cp932_at);
        EXPECT_EQ(line, utf8_of_cp932(cp932_line));
        EXPECT_EQ(r.out, utf8_of_cp932(reference.out));
    }
}

// A list's names, all read one way on a UTF-8 console: rom2wav's one reading
// of the whole script. romplan reads its list once and shows each name as it
// comes, in the reading that the names so far allow: only a name that rules
// out the reading of the names before it shows them otherwise.
struct Names {
    const char* label;
    std::vector<std::string> names;        // the list's lines, bytes
    std::vector<std::string> shown_utf8;   // each as a UTF-8 console shows it
    // and as romplan on Linux shows it in code page 932: read as the names so
    // far allow, converted to code page 932 where it holds them
    std::vector<std::string> shown_cp932;
    std::vector<std::string> shown_as_they_come = {};  // romplan's, where they differ from shown_utf8
};

const std::string nihon_cp932 = "\x93\xFA\x96\x7B";  // 日本

const Names name_rows[] = {
    {"UTF-8", {"日本.wav", "a.wav"}, {"日本.wav", "a.wav"}, {nihon_cp932 + ".wav", "a.wav"}},
    {"code page 932", {nihon_cp932 + ".wav", "\xB1.wav"}, {"日本.wav", "ｱ.wav"},
     {nihon_cp932 + ".wav", "\xB1.wav"}},
    // Valid UTF-8 is valid code page 932 too: one code page 932 name decides for both.
    {"code page 932 and UTF-8 that reads as code page 932", {nihon_cp932 + ".wav", "日本.wav"},
     {"日本.wav", "譌･譛ｬ.wav"}, {nihon_cp932 + ".wav", "日本.wav"}},
    {"invalid in both", {"\xFF\x82\xA0.wav"}, {"<0xFF><0x82><0xA0>.wav"}, {"<0xFF><0x82><0xA0>.wav"}},
    {"code page 932 and UTF-8 that does not", {nihon_cp932 + ".wav", "こ.wav"},
     {"<0x93><0xFA><0x96>{.wav", "<0xE3><0x81><0x93>.wav"}, {nihon_cp932 + ".wav", "<0xE3><0x81><0x93>.wav"},
     {"日本.wav", "<0xE3><0x81><0x93>.wav"}},
    {"UTF-8, code page 932, then neither", {"日本.wav", nihon_cp932 + ".wav", "こ.wav"},
     {"<0xE6><0x97><0xA5><0xE6><0x9C><0xAC>.wav", "<0x93><0xFA><0x96>{.wav", "<0xE3><0x81><0x93>.wav"},
     {nihon_cp932 + ".wav", nihon_cp932 + ".wav", "<0xE3><0x81><0x93>.wav"},
     {"日本.wav", "日本.wav", "<0xE3><0x81><0x93>.wav"}},
    {"controls and hidden characters in UTF-8",
     {"a\x01" "b.wav", "c\u200Bd.wav", "e\tf.wav", "g\uFEFFh.wav", "i\u2060j.wav", "k\u00ADl.wav",
      "m\u2028n.wav", "o\U000E0041p.wav"},
     {"a<0x01>b.wav", "c<U+200B>d.wav", "e<TAB>f.wav", "g<U+FEFF>h.wav", "i<U+2060>j.wav", "k<U+00AD>l.wav",
      "m<U+2028>n.wav", "o<U+E0041>p.wav"},
     {"a<0x01>b.wav", "c<U+200B>d.wav", "e<TAB>f.wav", "g<U+FEFF>h.wav", "i<U+2060>j.wav", "k<U+00AD>l.wav",
      "m<U+2028>n.wav", "o<U+E0041>p.wav"}},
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
            const std::vector<std::string>& as_utf8 =
                row.shown_as_they_come.empty() ? row.shown_utf8 : row.shown_as_they_come;
            for (std::size_t i = 0; i < row.names.size(); ++i) {
                const std::string& shown = utf8 ? as_utf8[i] : row.shown_cp932[i];
                std::string line = number_of(i) + in_console(utf8, "名前:") + shown + "\r\n";
                EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
                if (wav2rom_on_windows()) continue;  // its errno for such names is its own
                std::string message = filled(in_console(utf8, wording("msg_wav_fopen")), shown.c_str(), 2);
                EXPECT_NE(r.out.find(message), std::string::npos) << message << "\n" << r.out;
            }
            std::string result =
                in_console(utf8, worded("msg_plan_result_stop", 1u, static_cast<unsigned>(row.names.size())));
            EXPECT_EQ(r.out.substr(r.out.size() - std::min(r.out.size(), result.size())), result);
        }
    }
}

// A command names the file's real bytes: quoted where the console shows the
// name as them, spelled in printf's octal escapes where it does not; run by
// sh, it hands sox the very file.
TEST(ConsoleCoding, ACommandNamesTheFilesBytesOnEitherConsole) {
    if (wav2rom_on_windows()) GTEST_SKIP() << "the file names are Linux's bytes";
    const Console utf8_console_row = consoles[1];
    const Console cp932_console_row = consoles[0];
    struct Case {
        const char* label;
        std::string name;
        const Console* console;
        std::string word;  // the file's word in the command
    };
    const Case cases[] = {
        {"UTF-8 on UTF-8", "日本.wav", &utf8_console_row, "'日本.wav'"},
        {"code page 932 on UTF-8", nihon_cp932 + ".wav", &utf8_console_row, "\"$(printf '\\223\\372\\226\\173.wav')\""},
        {"code page 932 on code page 932", nihon_cp932 + ".wav", &cp932_console_row, "'" + nihon_cp932 + ".wav'"},
        {"UTF-8 on code page 932", "日本.wav", &cp932_console_row,
         "\"$(printf '\\346\\227\\245\\346\\234\\254.wav')\""},
        {"ASCII on UTF-8", "plain.wav", &utf8_console_row, "'plain.wav'"},
        {"a control on UTF-8", "a\tb.wav", &utf8_console_row, "\"$(printf 'a\\011b.wav')\""},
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
        std::string command = r.out.substr(at + fix.size(), r.out.find("\r\n", at) - at - fix.size());
        EXPECT_EQ(command.rfind("sox -t wav " + c.word + " ", 0), 0u) << command;
        const std::string sox = "sox() { cat -- \"$3\" >got.wav; }\n";
        ToolResult sh = run_limited({"sh", "-c", sox + command}, dir.path());
        EXPECT_EQ(sh.status, 0) << sh.err;
        EXPECT_EQ(dir.read("got.wav"), adpcm_wav());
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

// romplan reads no name ahead: a name after 16 MiB of blank lines changes
// nothing of how the names before it are shown, and neither does any number
// of them after the name.
TEST(ConsoleCoding, NamesAreShownAsTheyComeWithNoReadingAhead) {
    if (wav2rom_on_windows()) GTEST_SKIP() << "a list of 17 MB takes minutes under Wine";
    const Console utf8_row = consoles[1];
    struct Case {
        std::string after;  // the list after its first name
        std::string second_shown;
    };
    const Case cases[] = {
        {std::string(8u << 20, '\n'), ""},
        {std::string((8u << 20) - 16, '\n') + nihon_cp932 + ".wav\n", "日本.wav"},
        {std::string(8u << 20, '\n') + "こ.wav\n", "こ.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second_shown);
        TempDir dir;
        dir.write("list.txt", "日本.wav\n" + c.after);
        ToolResult r = run_on(utf8_row, romplan_path(), {"list.txt", "8000", "8"}, dir.path());
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out.rfind("[001] 名前:日本.wav\r\n", 0), 0u) << r.out.substr(0, 200);
        std::string second = "[002] 名前:" + c.second_shown + "\r\n";
        EXPECT_EQ(r.out.find(second) != std::string::npos, !c.second_shown.empty()) << r.out;
    }
}

#ifdef FAIL_CLOSE_SHIM
// The converter's doors leave romplan's way of printing its failures as they
// found it: a failure after every clip was judged (the list's close, made to
// fail with EIO) comes in UTF-8 as it does before any, each line as the code
// page 932 run's turned to UTF-8. A refused clip stands among the good ones.
TEST(ConsoleCoding, RomplanPrintsAFailureAfterItsClipsInTheConsolesEncoding) {
    if (wav2rom_on_windows()) GTEST_SKIP() << "LD_PRELOAD reaches no Windows program";
    SKIP_ON_WASM(wasm_lacks::preload);
    TempDir dir;
    dir.write("a.wav", mono16(16000, std::vector<std::int16_t>(1600, 100)));
    dir.write("b.wav", mono16(16000, {1, 2, 3, 4}).substr(0, 30));
    dir.write("c.wav", mono16(8000, std::vector<std::int16_t>(800, -100)));
    const char* sanitizers = std::getenv("ASAN_OPTIONS");
    const std::string preload[] = {"env", std::string("LD_PRELOAD=") + FAIL_CLOSE_SHIM, "FAIL_CLOSE_OF=list.txt",
                                   std::string("ASAN_OPTIONS=") + (sanitizers ? sanitizers : "") +
                                       ":verify_asan_link_order=0"};
    const std::string close_failed = crlf("入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のclose()ｴﾗｰ fname:list.txt errno:5\n");
    for (const char* list : {"", "a.wav\nb.wav\nc.wav\n"}) {
        SCOPED_TRACE(list);
        dir.write("list.txt", list);
        std::vector<std::string> cp932_run(std::begin(preload), std::end(preload));
        std::vector<std::string> utf8_run = cp932_run;
        utf8_run.push_back("WAV2ROM_CONSOLE=utf-8");
        for (std::vector<std::string>* run : {&cp932_run, &utf8_run}) {
            run->insert(run->end(), {romplan_path(), "list.txt", "8000", "8"});
        }
        ToolResult reference = run_limited(cp932_run, dir.path());
        ToolResult r = run_limited(utf8_run, dir.path());
        EXPECT_EQ(reference.status, 1);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, utf8_of_cp932(reference.out));
        ASSERT_GE(r.out.size(), close_failed.size());
        EXPECT_EQ(r.out.substr(r.out.size() - close_failed.size()), close_failed);
        EXPECT_EQ(r.err, "");
    }
}
#endif

}  // namespace
