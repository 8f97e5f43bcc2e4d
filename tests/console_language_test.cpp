// The language the tools speak, end to end: the shell's own texts (the
// usage's last line, the refusals of the rate and the width) in English where
// WAV2ROM_LANG or the locale asks for English, in Japanese where Japanese is
// asked, on either console; and wav2rom's, which are fixed, in Japanese
// whatever is asked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tool_run.hpp"
#include "wording.hpp"

namespace {

// The shell's English, written here apart from text/shell.texts; its
// Japanese is what the other tests pin.
const char usage_more_en[] = "--help (-h): this usage  --version: the version  more: man %s\n";
const char rate_range_en[] = "Sampling rate after conversion [sps] is not in the range 1000 to 44100 P%u:%u\n";
const char bits_value_en[] = "Bits per sample after conversion are not one of 8, 12 or 16 P%u:%u\n";

enum class Language { japanese, english };

struct Asked {
    const char* label;
    const char* settings;  // env's words before the tool
    Language language;
    bool utf8;        // the console is UTF-8; else the runner's code page 932 stands
    bool posix_only;  // the locale decides, or is set: Windows asks its UI language
};

const Asked asked[] = {
    {"WAV2ROM_LANG=en", "WAV2ROM_LANG=en", Language::english, false, false},
    {"WAV2ROM_LANG=EN on a UTF-8 console", "WAV2ROM_LANG=EN WAV2ROM_CONSOLE=utf-8", Language::english, true, false},
    {"WAV2ROM_LANG=ja on a UTF-8 console", "WAV2ROM_LANG=ja WAV2ROM_CONSOLE=utf-8", Language::japanese, true, false},
    {"WAV2ROM_LANG=en under ja_JP.UTF-8", "LC_ALL=ja_JP.UTF-8 WAV2ROM_LANG=en", Language::english, false, true},
    {"WAV2ROM_LANG=ja in the C locale", "LC_ALL=C WAV2ROM_LANG=ja", Language::japanese, false, true},
    {"LANG=C", "-u WAV2ROM_LANG LANG=C LC_ALL= LC_MESSAGES=", Language::english, false, true},
    {"LANG=C.UTF-8", "-u WAV2ROM_LANG LANG=C.UTF-8 LC_ALL= LC_MESSAGES= WAV2ROM_CONSOLE=utf-8", Language::english,
     true, true},
    {"LANG=ja_JP.UTF-8", "-u WAV2ROM_LANG LANG=ja_JP.UTF-8 LC_ALL= LC_MESSAGES=", Language::japanese, false, true},
    {"LC_MESSAGES=ja_JP.UTF-8 over LANG=en_US.UTF-8",
     "-u WAV2ROM_LANG LANG=en_US.UTF-8 LC_ALL= LC_MESSAGES=ja_JP.UTF-8", Language::japanese, false, true},
    {"LC_ALL=en_US.UTF-8 over LC_MESSAGES=ja_JP.UTF-8", "-u WAV2ROM_LANG LC_ALL=en_US.UTF-8 LC_MESSAGES=ja_JP.UTF-8",
     Language::english, false, true},
};

// env with the row's settings, then the stage's own runner (Wine for a Windows build).
std::string runner(const Asked& a) {
    const char* tool_runner = std::getenv("TOOL_RUNNER");
    return std::string("env ") + a.settings + " " + (tool_runner ? tool_runner : "");
}

bool applies(const Asked& a) { return !(a.posix_only && wav2rom_on_windows()); }

// A text as the row's console prints it.
std::string shown(const Asked& a, const std::string& utf8) { return a.utf8 ? crlf(utf8) : cp932(utf8); }

// A tool beside romplan, in any build; "" when this build has none.
std::string beside_romplan(const std::string& tool) {
    std::string path = tool_beside(tool_path("ROMPLAN"), tool);
    return std::filesystem::exists(path) ? path : "";
}

struct Refusal {
    std::vector<std::string> args;
    const char* japanese;  // its name in the wording table
    const char* english;
    unsigned parameter;
    unsigned value;
};

// The tool's usage ends in the shell's line, and each refusal is the shell's
// text alone, in the language and encoding asked. The Japanese line is the
// one the runner's own run prints, which the usage's tests pin.
void expect_shell_texts(const std::string& name, const std::string& path, const std::vector<Refusal>& refusals) {
    ASSERT_FALSE(path.empty()) << name << " is not built beside romplan";
    TempDir dir;
    std::vector<std::string> pinned = console_lines(run_tool(path, {}, dir.path()).out);
    ASSERT_FALSE(pinned.empty());
    ASSERT_NE(utf8_of_cp932(pinned.back()), pinned.back()) << "the runner's usage line is not Japanese";
    const std::string usage_more_ja = utf8_of_cp932(pinned.back()) + "\n";
    for (const Asked& a : asked) {
        if (!applies(a)) continue;
        SCOPED_TRACE(name + " with " + a.label);
        bool english = a.language == Language::english;
        ToolResult usage = run_tool_through(runner(a), path, {}, dir.path());
        EXPECT_EQ(usage.status, 9);
        std::vector<std::string> lines = console_lines(usage.out);
        ASSERT_GE(lines.size(), 2u) << usage.out;
        EXPECT_EQ(lines.back() + "\r\n", shown(a, english ? filled(usage_more_en, name.c_str()) : usage_more_ja));
        EXPECT_EQ(usage.err, "");
        for (const Refusal& r : refusals) {
            ToolResult run = run_tool_through(runner(a), path, r.args, dir.path());
            EXPECT_EQ(run.status, 1);
            std::string text = english ? filled(r.english, r.parameter, r.value)
                                       : parameter_refusal(r.japanese, r.parameter, std::to_string(r.value));
            EXPECT_EQ(run.out, shown(a, text)) << r.japanese;
            EXPECT_EQ(run.err, "");
        }
        EXPECT_TRUE(names_in(dir.path()).empty());
    }
}

TEST(ConsoleLanguage, RomplansShellTextsSpeakTheLanguageAsked) {
    expect_shell_texts("romplan", tool_path("ROMPLAN"),
                       {{{"missing.txt", "999", "8"}, "msg_rate_range", rate_range_en, 4, 999},
                        {{"missing.txt", "8000", "10"}, "msg_bits_value", bits_value_en, 5, 10}});
}

TEST(ConsoleLanguage, Rom2wavsShellTextsSpeakTheLanguageAsked) {
    expect_shell_texts("rom2wav", beside_romplan("rom2wav"),
                       {{{"missing.hex", "s.txt", "10", "."}, "msg_bits_value", bits_value_en, 3, 10}});
}

TEST(ConsoleLanguage, RomfixsShellTextsSpeakTheLanguageAsked) {
    std::string romfix = beside_romplan("romfix");
    if (romfix.empty() && !in_ci()) GTEST_SKIP() << "romfix is not built (it needs libsndfile and libsoxr)";
    expect_shell_texts("romfix", romfix,
                       {{{"missing.txt", "999", "out"}, "msg_rate_range", rate_range_en, 2, 999}});
}

// wav2rom's texts are fixed: its usage and its refusals of P4 and P5 are
// today's code page 932 bytes whatever language is asked, where the console
// stays code page 932.
TEST(ConsoleLanguage, Wav2romsTextsStayJapaneseWhateverIsAsked) {
    TempDir dir;
    const std::string wav2rom = tool_path("WAV2ROM");
    struct Run {
        std::vector<std::string> args;
        int status;
        std::string out;
    } const runs[] = {
        {{}, 9, cp932(wording("usage"))},
        {{"o.hex", "s.txt", "missing.txt", "999", "8"}, 1, cp932(parameter_refusal("msg_rate_range", 4, "999"))},
        {{"o.hex", "s.txt", "missing.txt", "8000", "10"}, 1, cp932(parameter_refusal("msg_bits_value", 5, "10"))},
    };
    for (const Asked& a : asked) {
        if (!applies(a) || a.utf8) continue;
        for (const Run& run : runs) {
            SCOPED_TRACE(std::string("wav2rom ") + std::to_string(run.args.size()) + " with " + a.label);
            ToolResult r = run_tool_through(runner(a), wav2rom, run.args, dir.path());
            EXPECT_EQ(r.status, run.status);
            EXPECT_EQ(r.out, run.out);
            EXPECT_EQ(r.err, "");
        }
    }
    EXPECT_TRUE(names_in(dir.path()).empty());
}

}  // namespace
