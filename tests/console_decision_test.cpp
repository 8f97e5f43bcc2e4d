// The choice of the console's encoding as a function of what each platform
// tells, called directly: every input the Windows build can meet is tried
// here natively, beside the POSIX codesets.
#include <gtest/gtest.h>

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

}  // namespace
