// The consoles a tool's language is tried on: each row the settings of one
// run, the encoding and the language the tool must answer in, and what a
// line of the answer must be in each.
#pragma once
#include <string>
#include <vector>

#include "tool_run.hpp"

struct LanguageConsole {
    const char* label;
    const char* settings;  // env's words, after the tester's own language and locale are taken away
    bool utf8;             // the texts come in UTF-8, else in code page 932
    bool english;          // the texts are English, else Japanese
    bool posix_only;       // the locale decides: the Windows build takes its UI language instead
    const char* ctype;     // the locale the encoding comes from, or "": where it is not
                           // installed the C library keeps the C locale, so code page 932
};

// WAV2ROM_LANG in every locale, the default language of each locale, the
// encoding of each console.
const std::vector<LanguageConsole>& language_consoles();

// Whether the row can be tried here: a row the locale decides not in the
// Windows stage.
bool console_usable(const LanguageConsole& console);

// Whether the tool answers the row in UTF-8 here: as the row says, unless the
// locale it needs is not installed.
bool console_utf8(const LanguageConsole& console);

// The tool run in the folder under the row's settings.
ToolResult run_in_console(const LanguageConsole& console, const std::string& tool,
                          const std::vector<std::string>& args, const std::string& folder);

// A text with LF line ends as the row's console prints it.
std::string in_console(const LanguageConsole& console, const std::string& utf8);

// The lines of a console's output in UTF-8, each without its CR LF; a line
// that does not decode in the console's encoding fails the test.
std::vector<std::string> decoded_lines(const LanguageConsole& console, const std::string& out);

// The characters beyond ASCII that the UTF-8 text holds once every name
// given is taken out: none in an English text.
std::string beyond_ascii(std::string text, const std::vector<std::string>& names);
