// Every line romplan and romfix print reads in the console's encoding: a
// table of consoles (UTF-8, the C locale's code page 932, code page 932 asked
// for in a UTF-8 locale) by lists (names in UTF-8, in code page 932, with
// control bytes and hidden characters, with invalid bytes, after a BOM). Each
// line decodes there; each name's line shows the name as that console shows
// it; each printed command, run by sh, names the very files.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../names/cp932.hpp"
#include "../names/utf8.hpp"
#include "romfix_run.hpp"
#include "signals.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"

namespace {

struct Console {
    const char* label;
    std::vector<std::string> env;  // env's words before the tool
    bool utf8;
};

const Console consoles[] = {
    {"C.UTF-8", {"env", "-u", "WAV2ROM_CONSOLE", "-u", "LC_ALL", "-u", "LC_CTYPE", "LANG=C.UTF-8"}, true},
    {"LANG=C", {"env", "-u", "WAV2ROM_CONSOLE", "-u", "LC_ALL", "-u", "LC_CTYPE", "LANG=C"}, false},
    {"WAV2ROM_CONSOLE=cp932", {"env", "-u", "LC_ALL", "-u", "LC_CTYPE", "LANG=C.UTF-8", "WAV2ROM_CONSOLE=cp932"},
     false},
};

// A listed name and how each console shows it, as UTF-8 text; romfix shows
// a tab and a BOM by their numbers, where romplan names them.
struct Name {
    std::string bytes;
    std::string on_utf8, on_cp932;
    std::string romfix_shown = "";  // on either console, where it differs
};

struct List {
    const char* label;
    std::vector<Name> names;
};

const std::string yokoso_utf8 = "ようこそ";
const std::string yokoso_cp932 = "\x82\xE6\x82\xA4\x82\xB1\x82\xBB";

const List lists[] = {
    {"UTF-8 names",
     {{yokoso_utf8 + ".wav", "ようこそ.wav", "ようこそ.wav"},
      {"caf\xC3\xA9.wav", "café.wav", "caf<0xC3><0xA9>.wav"},
      {"\xEF\xBD\x9E.wav", "～.wav", "～.wav"}}},
    {"code page 932 names",
     {{yokoso_cp932 + ".wav", "ようこそ.wav", "ようこそ.wav"}, {"\xB1\x83\x5C.wav", "ｱソ.wav", "ｱソ.wav"}}},
    {"control bytes and hidden characters",
     {{"a\x1b[31m.wav", "a<0x1B>[31m.wav", "a<0x1B>[31m.wav"},
      {"b\tc.wav", "b<TAB>c.wav", "b<TAB>c.wav", "b<0x09>c.wav"},
      {"d\x7f.wav", "d<0x7F>.wav", "d<0x7F>.wav"},
      {"e\xE2\x80\x8B" "f.wav", "e<U+200B>f.wav", "e<U+200B>f.wav"}}},
    {"invalid bytes",
     {{"\xFF\x82\xA0.wav", "<0xFF><0x82><0xA0>.wav", "<0xFF><0x82><0xA0>.wav"},
      {yokoso_utf8 + ".wav", "<0xE3><0x82><0x88><0xE3><0x81><0x86><0xE3><0x81><0x93><0xE3><0x81><0x9D>.wav",
       "<0xE3><0x82><0x88><0xE3><0x81><0x86><0xE3><0x81><0x93><0xE3><0x81><0x9D>.wav"}}},
    {"a BOM", {{"\xEF\xBB\xBF" + yokoso_utf8 + ".wav", "<BOM>ようこそ.wav", "<BOM>ようこそ.wav", "<U+FEFF>ようこそ.wav"}}},
};

void PrintTo(const List& list, std::ostream* os) { *os << list.label; }

std::string list_of(const List& list) {
    std::string text;
    for (const Name& name : list.names) text += name.bytes + "\r\n";
    return text;
}

ToolResult run_on(const Console& c, const std::string& tool, const std::vector<std::string>& args,
                  const std::string& folder) {
    std::vector<std::string> argv = c.env;
    argv.push_back("WAV2ROM_LANG=ja");
    argv.push_back(tool);
    argv.insert(argv.end(), args.begin(), args.end());
    return run_limited(argv, folder);
}

// Each line in the console's encoding, as UTF-8; a line that does not decode fails the test.
std::vector<std::string> decoded_lines(const Console& c, const std::string& out) {
    std::vector<std::string> lines;
    for (const std::string& line : console_lines(out)) {
        bool decodes = c.utf8 ? names::utf8_text(line.data(), line.size()) : names::cp932_text(line.data(), line.size());
        EXPECT_TRUE(decodes) << "a line the console cannot read: " << line;
        if (!decodes) continue;
        lines.push_back(c.utf8 ? line : utf8_of_cp932(line));
        for (char b : line) EXPECT_FALSE(static_cast<unsigned char>(b) < 0x20 && b != '\t') << "a raw control: " << line;
    }
    return lines;
}

bool has_line(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines) {
        if (l == line) return true;
    }
    return false;
}

std::string number_of(std::size_t i) {
    char text[8];
    std::snprintf(text, sizeof text, "[%03u] ", static_cast<unsigned>(i + 1));
    return text;
}

void expect_names(const Console& c, const List& list, const std::vector<std::string>& lines, bool romfix) {
    for (std::size_t i = 0; i < list.names.size(); ++i) {
        const Name& name = list.names[i];
        std::string shown = c.utf8 ? name.on_utf8 : name.on_cp932;
        if (romfix && !name.romfix_shown.empty()) shown = name.romfix_shown;
        std::string line = number_of(i) + "名前:" + shown;
        EXPECT_TRUE(has_line(lines, line)) << line;
    }
}

// The commands of the lines that start so, as printed.
std::vector<std::string> commands_after(const Console& c, const std::string& out, const std::string& start) {
    std::vector<std::string> found;
    const std::string head = c.utf8 ? start : cp932(start);
    for (const std::string& line : console_lines(out)) {
        if (line.rfind(head, 0) == 0) found.push_back(line.substr(head.size()));
    }
    return found;
}

class ConsoleLines : public testing::TestWithParam<List> {};

// romplan on a list of files wav2rom refuses (ADPCM): the name lines, the
// converter's lines and each sox command, which sh runs on the very file.
TEST_P(ConsoleLines, RomplanPrintsEachLineInTheConsolesEncoding) {
    const List& list = GetParam();
    for (const Console& c : consoles) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        for (const Name& name : list.names) dir.write(name.bytes, adpcm_wav());
        dir.write("list.txt", list_of(list));
        ToolResult r = run_on(c, tool_path("ROMPLAN"), {"list.txt", "8000", "16"}, dir.path());
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "");
        expect_names(c, list, decoded_lines(c, r.out), false);
        std::vector<std::string> commands = commands_after(c, r.out, "  対策:sox ");
        EXPECT_EQ(commands.size(), list.names.size()) << r.out;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            std::filesystem::remove(dir / "got.wav");
            const std::string sox = "sox() { cat -- \"$3\" >got.wav; }\n";
            ToolResult sh = run_limited({"sh", "-c", sox + "sox " + commands[i]}, dir.path());
            EXPECT_EQ(sh.status, 0) << sh.err;
            EXPECT_EQ(dir.read("got.wav"), adpcm_wav()) << commands[i];
        }
    }
}

// romfix on a list of files it converts: the name lines, the outputs and the
// command for the new list, which sh hands the new list itself.
TEST_P(ConsoleLines, RomfixPrintsEachLineInTheConsolesEncoding) {
    const List& list = GetParam();
    for (const Console& c : consoles) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        for (const Name& name : list.names) dir.write(name.bytes, tone_wav(22050, 1, 2205, {{440, 0.5}}));
        dir.write("list.txt", list_of(list));
        ToolResult r = run_on(c, tool_path("ROMFIX"), {"list.txt", "8000", "out"}, dir.path());
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_EQ(r.err, "");
        expect_names(c, list, decoded_lines(c, r.out), true);
        std::vector<std::string> commands = commands_after(c, r.out, "wav2rom ");
        ASSERT_EQ(commands.size(), 1u) << r.out;
        const std::string wav2rom = "wav2rom() { cat -- \"$3\" >got.txt; }\n";
        ToolResult sh = run_limited({"sh", "-c", wav2rom + "wav2rom " + commands[0]}, dir.path());
        EXPECT_EQ(sh.status, 0) << sh.err;
        EXPECT_EQ(dir.read("got.txt"), dir.read("out/list.txt"));
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, ConsoleLines, testing::ValuesIn(lists),
                         [](const testing::TestParamInfo<List>& info) {
                             std::string label;
                             for (const char* p = info.param.label; *p; ++p) {
                                 if (std::isalnum(static_cast<unsigned char>(*p))) label += *p;
                             }
                             return label;
                         });

// A name's folder spelled where it does not show: romfix's output folder in
// UTF-8, on a code page 932 console, and in code page 932 on a UTF-8 one.
TEST(ConsoleLines, RomfixSpellsAnOutputFolderTheConsoleCannotShow) {
    struct Case {
        const char* label;
        std::string folder;
        const Console* console;
        std::string shown;  // the new list's line, as UTF-8 text
    } cases[] = {
        {"UTF-8 on code page 932", "caf\xC3\xA9", &consoles[2], "新しいﾘｽﾄ:caf<0xC3><0xA9>/list.txt"},
        {"code page 932 on UTF-8", "\x83\x5C", &consoles[0], "新しいﾘｽﾄ:ソ/list.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        dir.write("a.wav", tone_wav(22050, 1, 2205, {{440, 0.5}}));
        dir.write("list.txt", "a.wav\n");
        ToolResult r = run_on(*c.console, tool_path("ROMFIX"), {"list.txt", "8000", c.folder}, dir.path());
        ASSERT_EQ(r.status, 0) << r.out;
        std::vector<std::string> lines = decoded_lines(*c.console, r.out);
        EXPECT_TRUE(has_line(lines, c.shown)) << r.out;
        std::vector<std::string> commands = commands_after(*c.console, r.out, "wav2rom ");
        ASSERT_EQ(commands.size(), 1u) << r.out;
        const std::string wav2rom = "wav2rom() { cat -- \"$3\" >got.txt; }\n";
        ToolResult sh = run_limited({"sh", "-c", wav2rom + "wav2rom " + commands[0]}, dir.path());
        EXPECT_EQ(sh.status, 0) << sh.err;
        EXPECT_EQ(dir.read("got.txt"), dir.read(c.folder + "/list.txt"));
    }
}

// romfix's refusals name its parameters in the console's encoding too: a
// list that does not open, a folder that is a file.
TEST(ConsoleLines, RomfixNamesItsParametersInTheConsolesEncoding) {
    struct Case {
        const char* label;
        std::vector<std::string> args;
        const Console* console;
        std::string named;  // the message's name, as UTF-8 text
    } cases[] = {
        {"a UTF-8 list on code page 932", {"caf\xC3\xA9.txt", "8000", "out"}, &consoles[1], " fname:caf<0xC3><0xA9>.txt"},
        {"a code page 932 list on UTF-8", {"\x83\x5C.txt", "8000", "out"}, &consoles[0], " fname:ソ.txt"},
        {"a UTF-8 folder that is a file, on code page 932", {"list.txt", "8000", "caf\xC3\xA9"}, &consoles[2],
         " fname:caf<0xC3><0xA9>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        dir.write("a.wav", tone_wav(22050, 1, 2205, {{440, 0.5}}));
        dir.write("list.txt", "a.wav\n");
        dir.write("caf\xC3\xA9", "a file\n");
        ToolResult r = run_on(*c.console, tool_path("ROMFIX"), c.args, dir.path());
        EXPECT_EQ(r.status, 1) << r.out;
        std::vector<std::string> lines = decoded_lines(*c.console, r.out);
        ASSERT_EQ(lines.size(), 1u) << r.out;
        EXPECT_NE(lines[0].find(c.named), std::string::npos) << lines[0];
    }
}

}  // namespace
