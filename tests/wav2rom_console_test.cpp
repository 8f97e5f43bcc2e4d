// wav2rom on consoles of each encoding. Its texts are the same Japanese in
// every locale, in the console's encoding: on a code page 932 console its
// bytes are those every other test pins (the runner's WAV2ROM_CONSOLE=cp932);
// on a UTF-8 console each line is the code page 932 line turned to UTF-8,
// but for the name in it, which is shown once, name by name, as the other
// tools show it. The script and the HEX file are the same bytes on every
// console. The Windows build, whose output the tests always redirect, speaks
// code page 932 unless the variable says otherwise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "console_rows.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"

namespace {

const Console consoles[] = {
    {"C.UTF-8", "LANG=C.UTF-8", "", true, false},
    {"en_US.UTF-8", "LANG=en_US.UTF-8", "", true, false},
    {"ja_JP.UTF-8", "LANG=ja_JP.UTF-8", "", true, false},
    {"the C locale", "LANG=C", "", false, false},
    {"cp932 in C.UTF-8", "LANG=C.UTF-8", "WAV2ROM_CONSOLE=cp932", false, false},
    {"utf-8 in the C locale", "LANG=C", "WAV2ROM_CONSOLE=utf-8", true, true},
};

// Whether the row's locale is missing here: setlocale() would fail, and the
// console would be code page 932 for that alone. A missing ja_JP.UTF-8 fails
// in CI, which makes it; en_US.UTF-8 is tried where it exists.
bool locale_missing(const Console& c) {
    if (wav2rom_on_windows()) return false;
    std::string locale = std::string(c.locale).substr(std::string(c.locale).find('=') + 1);
    if (locale == "C" || locale == "C.UTF-8") return false;
    static const std::string installed = [] {
        TempDir dir;
        return run_limited({"locale", "-a"}, dir.path()).out;
    }();
    std::string base = locale.substr(0, locale.find('.'));
    return installed.find(base + ".utf8") == std::string::npos &&
           installed.find(base + ".UTF-8") == std::string::npos;
}

#define SKIP_MISSING_LOCALE(c)                                                                \
    if (locale_missing(c)) {                                                                  \
        if (in_ci() && std::string((c).locale).find("ja_JP") != std::string::npos) {        \
            ADD_FAILURE() << "no ja_JP.UTF-8 locale";                                         \
        }                                                                                     \
        continue;                                                                             \
    }

ToolResult run_on(const Console& c, const std::vector<std::string>& args, const std::string& folder) {
    return run_tool_through(runner(c), tool_path("WAV2ROM"), args, folder);
}

// Valid UTF-8 that a terminal shows as it stands: no control but the tab.
bool shows_in_utf8(const std::string& line) {
    const auto* p = reinterpret_cast<const unsigned char*>(line.data());
    for (std::size_t i = 0, n = line.size(); i < n;) {
        unsigned char b = p[i];
        if (b < 0x80) {
            if ((b < 0x20 && b != '\t') || b == 0x7F) return false;
            ++i;
            continue;
        }
        std::size_t more = b >= 0xC2 && b <= 0xDF ? 1 : b >= 0xE0 && b <= 0xEF ? 2 : b >= 0xF0 && b <= 0xF4 ? 3 : 0;
        if (more == 0 || i + more >= n) return false;
        unsigned char low = b == 0xE0 ? 0xA0 : b == 0xF0 ? 0x90 : 0x80;
        unsigned char high = b == 0xED ? 0x9F : b == 0xF4 ? 0x8F : 0xBF;
        if (p[i + 1] < low || p[i + 1] > high) return false;
        for (std::size_t k = 2; k <= more; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) return false;
        }
        i += more + 1;
    }
    return true;
}

// Usage, a setting refused and a list that cannot be opened: texts alone,
// turned whole to UTF-8 where the console takes it.
TEST(Wav2romConsole, ItsTextsComeInTheConsolesEncoding) {
    struct Run {
        std::vector<std::string> args;
        int status;
    };
    const Run runs[] = {
        {{}, 9},
        {{"o.hex", "s.txt", "list.txt", "999", "8"}, 1},
        {{"o.hex", "s.txt", "list.txt", "8000", "10"}, 1},
        {{"o.hex", "s.txt", "missing.txt", "8000", "8"}, 1},
    };
    TempDir dir;
    for (const Run& run : runs) {
        ToolResult reference = run_wav2rom(run.args, dir.path());
        ASSERT_EQ(reference.status, run.status);
        ASSERT_NE(utf8_of_cp932(reference.out), reference.out) << "no text beyond ASCII";
        for (const Console& c : consoles) {
            SKIP_MISSING_LOCALE(c);
            SCOPED_TRACE(std::to_string(run.args.size()) + " parameters in " + c.label);
            ToolResult r = run_on(c, run.args, dir.path());
            EXPECT_EQ(r.status, run.status);
            EXPECT_EQ(r.out, utf8_console(c) ? utf8_of_cp932(reference.out) : reference.out);
            EXPECT_EQ(r.err, "");
        }
    }
}

// A list's names, each a WAV file, and each as a UTF-8 console shows it.
struct Names {
    const char* label;
    std::vector<std::string> names;
    std::vector<std::string> shown;
};

void PrintTo(const Names& row, std::ostream* os) { *os << row.label; }

const std::string yokoso_cp932 = "\x82\xE6\x82\xA4\x82\xB1\x82\xBB";  // ようこそ
const std::string nihon_cp932 = "\x93\xFA\x96\x7B";                   // 日本

const Names name_rows[] = {
    {"UTF-8", {"ようこそ.wav", "a b.wav"}, {"ようこそ.wav", "a b.wav"}},
    // ソ's second byte is '\' in ASCII.
    {"code page 932", {yokoso_cp932 + ".wav", "\xB1\x83\x5C.wav"}, {"ようこそ.wav", "ｱソ.wav"}},
    {"control bytes and hidden characters",
     {"a\x01" "b.wav", "c\x1B[2Jd.wav", "e\x7F.wav", "f\u200Bg.wav"},
     {"a<0x01>b.wav", "c<0x1B>[2Jd.wav", "e<0x7F>.wav", "f<U+200B>g.wav"}},
    // A lead byte before '.' is no character of either encoding.
    {"invalid bytes", {"\xFF\x82\xA0.wav", "\x80x.wav", "\x82.wav"},
     {"<0xFF><0x82><0xA0>.wav", "<0x80>x.wav", "<0x82>.wav"}},
    {"a BOM", {"\xEF\xBB\xBF" "bom.wav", "b.wav"}, {"<U+FEFF>bom.wav", "b.wav"}},
    // Each name read alone: a code page 932 name after a UTF-8 one changes
    // nothing of how either shows.
    {"UTF-8 and code page 932, each alone", {"日本.wav", nihon_cp932 + ".wav", "日本2.wav"},
     {"日本.wav", "日本.wav", "日本2.wav"}},
};

std::string list_of(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += name + "\r\n";
    return list;
}

// Every name a run of the row can print, raw, with how a UTF-8 console shows
// it: an ASCII part around a name changes nothing of its reading.
std::map<std::string, std::string> shown_names(const Names& row) {
    std::map<std::string, std::string> shown;
    for (std::size_t i = 0; i < row.names.size(); ++i) {
        shown[row.names[i]] = row.shown[i];
        shown["missing_" + row.names[i]] = "missing_" + row.shown[i];
        shown[row.names[i] + ".txt"] = row.shown[i] + ".txt";
        shown["no/" + row.names[i] + ".hex"] = "no/" + row.shown[i] + ".hex";
    }
    shown["list.txt"] = "list.txt";
    shown["full.txt"] = "full.txt";
    return shown;
}

// Where a line names a file: after the script line's ";", or after a
// message's " fname:" up to its errno. npos when it names none.
std::size_t name_at(const std::string& line, std::size_t& end) {
    end = line.size();
    if (line.rfind("\t\tvos_mac\t", 0) == 0) return line.find("\t;") + 2;
    std::size_t at = line.find(" fname:");
    if (at == std::string::npos) return at;
    std::size_t errno_at = line.rfind(" errno:");
    if (errno_at != std::string::npos && errno_at > at) end = errno_at;
    return at + 7;
}

// The line of the code page 932 run as a UTF-8 console shows it: its text
// turned to UTF-8 (a byte that is no code page 932 fails the test), its
// name shown once. The name must be one of the row's.
std::string as_utf8(const std::string& line, const std::map<std::string, std::string>& shown) {
    std::size_t end = 0;
    std::size_t at = name_at(line, end);
    if (at == std::string::npos) return utf8_of_cp932(line);
    std::string name = line.substr(at, end - at);
    auto found = shown.find(name);
    if (found == shown.end()) {
        ADD_FAILURE() << "a name the row does not give: " << name;
        return line;
    }
    return utf8_of_cp932(line.substr(0, at)) + found->second + utf8_of_cp932(line.substr(end));
}

struct NameRun {
    const char* label;
    std::string list;
    std::vector<std::string> args;
    int status;
};

// The row's runs: the whole list converted; a missing clip after it; a list,
// and a HEX file, that cannot be opened under a name of the row's kind.
std::vector<NameRun> runs_of(const Names& row) {
    const std::string& first = row.names[0];
    return {
        {"converted", list_of(row.names), {"o.hex", "s.txt", "list.txt", "8000", "8"}, 0},
        {"a missing clip", list_of(row.names) + "missing_" + first + "\r\n",
         {"o.hex", "s.txt", "full.txt", "8000", "8"}, 1},
        {"a missing list", "", {"o.hex", "s.txt", first + ".txt", "8000", "8"}, 1},
        {"a HEX file in no folder", "", {"no/" + first + ".hex", "s.txt", "list.txt", "8000", "8"}, 1},
    };
}

class Wav2romConsoleNames : public ::testing::TestWithParam<Names> {};

TEST_P(Wav2romConsoleNames, ShowsEachNameForTheConsoleAndWritesItsFilesAsTheyAre) {
    if (wav2rom_on_windows()) GTEST_SKIP() << "the file names are Linux's bytes";
    const Names& row = GetParam();
    TempDir dir;
    for (const std::string& name : row.names) dir.write(name, mono16(8000, {-3000, 3000, 100, 0}));
    dir.write("list.txt", list_of(row.names));
    std::map<std::string, std::string> shown = shown_names(row);
    for (const NameRun& run : runs_of(row)) {
        if (!run.list.empty()) dir.write("full.txt", run.list);
        ToolResult reference = run_wav2rom(run.args, dir.path());
        ASSERT_EQ(reference.status, run.status) << row.label << ", " << run.label << "\n" << reference.out;
        std::string hex = run.status == 0 ? dir.read("o.hex") : "";
        std::string script = run.status == 0 ? dir.read("s.txt") : "";
        std::vector<std::string> cp932_lines = console_lines(reference.out);
        ASSERT_FALSE(cp932_lines.empty());
        if (run.status == 0) {
            // On code page 932 each console line of a clip is its script line's bytes.
            EXPECT_EQ(reference.out.substr(0, script.size()), script);
        }
        for (const Console& c : consoles) {
            SKIP_MISSING_LOCALE(c);
            SCOPED_TRACE(std::string(row.label) + ", " + run.label + ", in " + c.label);
            ToolResult r = run_on(c, run.args, dir.path());
            EXPECT_EQ(r.status, run.status);
            EXPECT_EQ(r.err, "");
            if (run.status == 0) {
                EXPECT_EQ(dir.read("o.hex"), hex);
                EXPECT_EQ(dir.read("s.txt"), script);
            }
            if (!utf8_console(c)) {
                EXPECT_EQ(r.out, reference.out);
                continue;
            }
            std::vector<std::string> lines = console_lines(r.out);
            ASSERT_EQ(lines.size(), cp932_lines.size()) << r.out;
            EXPECT_TRUE(r.out.size() >= 2 && r.out.compare(r.out.size() - 2, 2, "\r\n") == 0) << r.out;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                EXPECT_TRUE(shows_in_utf8(lines[i])) << lines[i];
                EXPECT_EQ(lines[i], as_utf8(cp932_lines[i], shown));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, Wav2romConsoleNames, ::testing::ValuesIn(name_rows));

}  // namespace
