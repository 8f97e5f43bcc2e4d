// Which encoding a tool that speaks the console's prints its texts in: UTF-8
// where the console takes UTF-8, else code page 932. wav2rom never asks: its
// console is code page 932 in every locale.
#pragma once

enum class ConsoleCoding { cp932, utf8 };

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
ConsoleCoding console_coding();
