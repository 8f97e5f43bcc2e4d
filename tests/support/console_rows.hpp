// A row of a table of consoles, for the tests of each tool's console
// encoding: the locale and WAV2ROM_CONSOLE a run is given, and whether its
// texts then come in UTF-8.
#pragma once
#include <string>

struct Console {
    const char* label;
    const char* locale;    // the locale's variables, applied on POSIX only
    const char* variable;  // WAV2ROM_CONSOLE's setting, or ""
    bool utf8_posix;       // the texts come in UTF-8 on Linux
    bool utf8_windows;     // and in the Windows build, its output redirected
};

// Whether the row's texts come in UTF-8 in the build under test.
bool utf8_console(const Console& c);

// The environment of the run: only what the row sets, the tester's own
// locale and setting taken away. Under Wine the locale stays as the stage set it.
std::string runner(const Console& c);
