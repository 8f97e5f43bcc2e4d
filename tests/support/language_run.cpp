/*
 * Holds the table of environments a tool's language is tried in, starts a tool under one of them,
 * and prepares the expected or the actual text for comparison. A row's encoding is not taken as it
 * stands: console_utf8 corrects it for the machine, and in_console and decoded_lines both go by
 * that answer, so they agree on the encoding.
 */
#include "language_run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

const std::vector<LanguageConsole>& language_consoles() {
    static const std::vector<LanguageConsole> rows = {
        {"WAV2ROM_LANG=en in C.UTF-8", "LANG=C.UTF-8 WAV2ROM_LANG=en", true, true, true, ""},
        {"WAV2ROM_LANG=en in ja_JP.UTF-8", "LANG=ja_JP.UTF-8 WAV2ROM_LANG=en", true, true, true, "ja_JP.UTF-8"},
        {"WAV2ROM_LANG=en on a code page 932 console", "WAV2ROM_LANG=en WAV2ROM_CONSOLE=cp932", false, true,
         false, ""},
        {"WAV2ROM_LANG=en on a UTF-8 console", "WAV2ROM_LANG=en WAV2ROM_CONSOLE=utf-8", true, true, false, ""},
        {"WAV2ROM_LANG=ja on a UTF-8 console", "WAV2ROM_LANG=ja WAV2ROM_CONSOLE=utf-8", true, false, false, ""},
        {"WAV2ROM_LANG=ja in C.UTF-8", "LANG=C.UTF-8 WAV2ROM_LANG=ja", true, false, true, ""},
        {"the C locale", "LANG=C LC_ALL= LC_MESSAGES=", false, true, true, ""},
        {"C.UTF-8", "LANG=C.UTF-8", true, true, true, ""},
        {"en_US.UTF-8", "LANG=en_US.UTF-8", true, true, true, "en_US.UTF-8"},
        {"ja_JP.UTF-8", "LANG=ja_JP.UTF-8", true, false, true, "ja_JP.UTF-8"},
        {"LC_MESSAGES=ja_JP.UTF-8 in C.UTF-8", "LANG=C.UTF-8 LC_MESSAGES=ja_JP.UTF-8", true, false, true, ""},
        {"LC_ALL=C over ja_JP.UTF-8", "LANG=ja_JP.UTF-8 LC_ALL=C", false, true, true, ""},
        {"ja_JP.UTF-8 with WAV2ROM_CONSOLE=cp932", "LANG=ja_JP.UTF-8 WAV2ROM_CONSOLE=cp932", false, false, true,
         "ja_JP.UTF-8"},
    };
    return rows;
}

namespace {

// As locale -a names it: "ja_JP.utf8" for ja_JP.UTF-8.
std::string listed_name(std::string locale) {
    // The dot stays with the first part, and the changes touch what follows it: ja_JP.UTF-8 splits
    // into "ja_JP." and "UTF-8", and the second becomes "utf8".
    std::size_t dot = locale.find('.');
    std::string codeset = locale.substr(dot + 1);
    codeset.erase(std::remove(codeset.begin(), codeset.end(), '-'), codeset.end());
    std::transform(codeset.begin(), codeset.end(), codeset.begin(), [](unsigned char c) { return std::tolower(c); });
    return locale.substr(0, dot + 1) + codeset;
}

bool locale_installed(const std::string& locale) {
    TempDir dir;
    ToolResult r = run_limited({"locale", "-a"}, dir.path());
    // A newline put ahead of the listing lets its first name match as the later ones do, between
    // two newlines, so a longer name that merely contains this one does not count.
    std::string listed = "\n" + r.out;
    return listed.find("\n" + listed_name(locale) + "\n") != std::string::npos;
}

}  // namespace

bool console_usable(const LanguageConsole& console) { return !console.posix_only || !wav2rom_on_windows(); }

bool console_utf8(const LanguageConsole& console) {
    // A row with an empty ctype skips the lookup. The ja_JP.UTF-8 row, on a POSIX machine without
    // that locale, turns false here and its output is then expected in code page 932.
    return console.utf8 && (!console.ctype[0] || wav2rom_on_windows() || locale_installed(console.ctype));
}

ToolResult run_in_console(const LanguageConsole& console, const std::string& tool,
                          const std::vector<std::string>& args, const std::string& folder) {
    // The -u options must stand before the row's NAME=value words, because env stops reading
    // options at the first of those.
    std::string runner = "env -u WAV2ROM_LANG -u WAV2ROM_CONSOLE ";
    if (wav2rom_on_windows()) {
        const char* tool_runner = std::getenv("TOOL_RUNNER");
        // TOOL_RUNNER comes after the settings, so env starts that command with the row's
        // variables already set.
        runner += std::string(console.settings) + " " + (tool_runner ? tool_runner : "");
    } else {
        runner += std::string("-u LC_ALL -u LC_MESSAGES -u LC_CTYPE -u LANG ") + console.settings;
    }
    return run_tool_through(runner, tool, args, folder);
}

std::string in_console(const LanguageConsole& console, const std::string& utf8) {
    return console_utf8(console) ? crlf(utf8) : cp932(utf8);
}

std::vector<std::string> decoded_lines(const LanguageConsole& console, const std::string& out) {
    std::vector<std::string> lines;
    // Asked once for the whole output, since the answer may cost a run of locale -a.
    bool utf8_console = console_utf8(console);
    for (const std::string& line : console_lines(out)) {
        std::string utf8;
        if (!converted_whole("UTF-8", utf8_console ? "UTF-8" : "CP932", line, utf8)) {
            ADD_FAILURE() << "not " << (utf8_console ? "UTF-8" : "code page 932") << ": " << line;
        }
        lines.push_back(utf8);
    }
    return lines;
}

std::string beyond_ascii(std::string text, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // An empty name is found everywhere and erases nothing, so without its check this loop
        // would not end.
        for (std::size_t at = text.find(name); !name.empty() && at != std::string::npos; at = text.find(name, at)) {
            text.erase(at, name.size());
        }
    }
    std::string found;
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) found += c;
    }
    return found;
}
