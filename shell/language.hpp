// The language a tool speaks in: Japanese or English, chosen once per run
// beside the console's encoding. wav2rom never asks: its texts are fixed.
#pragma once

namespace shell {

enum class Language { japanese, english };

// The variable that decides for every tool that asks here: "ja" or "en"
// (either case); unset, empty or anything else leaves the choice to the
// system.
constexpr char language_variable[] = "WAV2ROM_LANG";

// The choice on POSIX systems: the variable, else the locale's messages
// category as the C library looks it up (LC_ALL, then LC_MESSAGES, then
// LANG, the first that is set and not empty). A locale name starting with
// "ja" gives Japanese, any other, the C locale included, English. Null
// stands for an unset variable.
Language posix_language(const char* setting, const char* lc_all, const char* lc_messages,
                        const char* lang);

// The choice on Windows: the variable, else the user's UI language (a
// LANGID, whose primary language 0x11 is Japanese).
Language windows_language(const char* setting, unsigned ui_language);

// The choice for this run, from its environment and system.
Language console_language();

}  // namespace shell
