// The choice of the console's encoding as a function of what each platform
// tells, called directly: every input the Windows build can meet is tried
// here natively, beside the POSIX codesets.
#include <gtest/gtest.h>

#include <string>

#include "../shell/console.hpp"

namespace {

using shell::ConsoleCoding;
using shell::posix_console_coding;
using shell::windows_console_coding;

constexpr auto utf8 = ConsoleCoding::utf8;
constexpr auto cp932 = ConsoleCoding::cp932;

struct WindowsCase {
    const char* setting;  // WAV2ROM_CONSOLE, null when unset
    bool console;         // standard output is a console
    unsigned code_page;   // its output code page
    ConsoleCoding coding;
};

const WindowsCase windows_cases[] = {
    {nullptr, true, 65001, utf8},
    {nullptr, true, 932, cp932},
    {nullptr, true, 437, cp932},
    {nullptr, true, 1252, cp932},
    {nullptr, false, 65001, cp932},  // redirected: code page 932 whatever the console's
    {nullptr, false, 932, cp932},
    {"", true, 65001, utf8},         // empty asks nothing
    {"", false, 65001, cp932},
    {"utf-8", false, 932, utf8},
    {"UTF-8", true, 932, utf8},
    {"utf-8", true, 65001, utf8},
    {"cp932", true, 65001, cp932},
    {"CP932", true, 65001, cp932},
    {"cp932", false, 932, cp932},
    {"utf8", true, 932, cp932},      // not a setting: the console decides
    {"utf8", true, 65001, utf8},
    {"utf-8 ", false, 65001, cp932},
    {"latin1", true, 65001, utf8},
    {"65001", true, 932, cp932},
};

TEST(ConsoleDecision, OnWindowsFollowsTheConsoleOrTheVariable) {
    for (const WindowsCase& c : windows_cases) {
        EXPECT_EQ(windows_console_coding(c.setting, c.console, c.code_page), c.coding)
            << "setting " << (c.setting ? c.setting : "(unset)") << ", console " << c.console
            << ", code page " << c.code_page;
    }
}

struct PosixCase {
    const char* setting;
    const char* codeset;  // nl_langinfo(CODESET), null when none was given
    ConsoleCoding coding;
};

const PosixCase posix_cases[] = {
    {nullptr, "UTF-8", utf8},
    {nullptr, "utf8", utf8},
    {nullptr, "ANSI_X3.4-1968", cp932},  // the C locale
    {nullptr, "EUC-JP", cp932},
    {nullptr, "SHIFT_JIS", cp932},
    {nullptr, "UTF-16", cp932},
    {nullptr, "", cp932},
    {nullptr, nullptr, cp932},
    {"utf-8", "ANSI_X3.4-1968", utf8},
    {"Utf-8", nullptr, utf8},
    {"cp932", "UTF-8", cp932},
    {"", "UTF-8", utf8},
    {"shift_jis", "UTF-8", utf8},
    {"cp9320", "UTF-8", utf8},
};

TEST(ConsoleDecision, OnPosixFollowsTheCodesetOrTheVariable) {
    for (const PosixCase& c : posix_cases) {
        EXPECT_EQ(posix_console_coding(c.setting, c.codeset), c.coding)
            << "setting " << (c.setting ? c.setting : "(unset)") << ", codeset "
            << (c.codeset ? c.codeset : "(none)");
    }
}

// The language: WAV2ROM_LANG, else the first of LC_ALL, LC_MESSAGES and
// LANG that is set and not empty; Japanese for a name starting with "ja".
struct PosixLanguageCase {
    const char* setting;
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    shell::Language language;
};

constexpr auto ja = shell::Language::japanese;
constexpr auto en = shell::Language::english;

const PosixLanguageCase posix_language_cases[] = {
    {nullptr, nullptr, nullptr, nullptr, en},
    {nullptr, nullptr, nullptr, "ja_JP.UTF-8", ja},
    {nullptr, nullptr, nullptr, "ja", ja},
    {nullptr, nullptr, nullptr, "C", en},
    {nullptr, nullptr, nullptr, "C.UTF-8", en},
    {nullptr, nullptr, nullptr, "en_US.UTF-8", en},
    {nullptr, nullptr, nullptr, "j", en},
    {nullptr, nullptr, nullptr, "JA_JP.UTF-8", en},  // locale names are case-sensitive
    {nullptr, "C", nullptr, "ja_JP.UTF-8", en},      // LC_ALL first
    {nullptr, "ja_JP.eucJP", "en_US.UTF-8", "C", ja},
    {nullptr, "", "ja_JP.UTF-8", "C", ja},           // empty counts as unset
    {nullptr, nullptr, "en_GB.UTF-8", "ja_JP.UTF-8", en},
    {nullptr, "", "", "ja_JP.UTF-8", ja},
    {"en", nullptr, nullptr, "ja_JP.UTF-8", en},
    {"EN", "ja_JP.UTF-8", nullptr, nullptr, en},
    {"ja", "C", "C", "C", ja},
    {"Ja", nullptr, nullptr, nullptr, ja},
    {"", nullptr, nullptr, "ja_JP.UTF-8", ja},       // empty asks nothing
    {"jp", nullptr, nullptr, "ja_JP.UTF-8", ja},     // not a setting: the locale decides
    {"japanese", nullptr, nullptr, nullptr, en},
    {"e", nullptr, nullptr, "ja_JP.UTF-8", ja},
    {"en_US", nullptr, nullptr, "ja_JP.UTF-8", ja},
};

TEST(ConsoleDecision, TheLanguageOnPosixFollowsTheVariableOrTheMessagesLocale) {
    auto shown = [](const char* v) { return v ? std::string("\"") + v + "\"" : std::string("(unset)"); };
    for (const PosixLanguageCase& c : posix_language_cases) {
        EXPECT_EQ(shell::posix_language(c.setting, c.lc_all, c.lc_messages, c.lang), c.language)
            << "WAV2ROM_LANG " << shown(c.setting) << ", LC_ALL " << shown(c.lc_all)
            << ", LC_MESSAGES " << shown(c.lc_messages) << ", LANG " << shown(c.lang);
    }
}

struct WindowsLanguageCase {
    const char* setting;
    unsigned ui_language;  // a LANGID
    shell::Language language;
};

const WindowsLanguageCase windows_language_cases[] = {
    {nullptr, 0x0411, ja},  // Japanese (Japan)
    {nullptr, 0x0011, ja},  // Japanese, no sublanguage
    {nullptr, 0x0409, en},  // English (United States)
    {nullptr, 0x0407, en},  // German
    {nullptr, 0x0412, en},  // Korean, a neighbour of 0x11
    {nullptr, 0x0811, ja},  // another sublanguage of Japanese
    {nullptr, 0x0000, en},
    {"en", 0x0411, en},
    {"ja", 0x0409, ja},
    {"", 0x0411, ja},
    {"fr", 0x0411, ja},
};

TEST(ConsoleDecision, TheLanguageOnWindowsFollowsTheVariableOrTheUserInterface) {
    for (const WindowsLanguageCase& c : windows_language_cases) {
        EXPECT_EQ(shell::windows_language(c.setting, c.ui_language), c.language)
            << "WAV2ROM_LANG " << (c.setting ? c.setting : "(unset)") << ", LANGID " << std::hex
            << c.ui_language;
    }
}

}  // namespace
