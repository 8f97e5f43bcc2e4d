// The console as every tool meets it: the choice of how it is spoken to,
// made once before any text is taken, and the stream itself. wav2rom asks
// for the choice alone, outside the shell's start: it has no options.
#pragma once

#include "language.hpp"

namespace shell {

enum class ConsoleCoding { cp932, utf8 };

// What a tool's texts follow, made once per run: the encoding and the language.
struct ConsoleChoice {
    ConsoleCoding coding = ConsoleCoding::cp932;
    Language language = Language::japanese;
};

// The variable that overrides the console's own encoding for every tool that
// asks here: "utf-8" or "cp932" (either case); unset, empty or anything else
// leaves the choice to the console.
constexpr char console_variable[] = "WAV2ROM_CONSOLE";

// The choice on POSIX systems: the variable's value (null when unset), else
// the codeset of the locale's LC_CTYPE.
ConsoleCoding posix_console_coding(const char* setting, const char* codeset);

// The choice on Windows: the variable's value (null when unset), else the
// console's output code page (65001 is UTF-8) when standard output is a
// console, and code page 932 when it is redirected.
ConsoleCoding windows_console_coding(const char* setting, bool output_is_console,
                                     unsigned output_code_page);

// The choice for this run, from its environment, locale and standard output.
ConsoleChoice console_choice();

// The console as the tools write it: bytes as given, CR LF included, on every platform.
void console_open();

// Ends a run whose console lost lines with status 1; there is nowhere to say so.
void console_close();

}  // namespace shell
