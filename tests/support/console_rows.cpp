/*
 * Picks which of a console row's two UTF-8 expectations fits the platform under test, and builds
 * the env prefix its run is started with.
 */
#include "console_rows.hpp"

#include <cstdlib>

#include "tool_run.hpp"

bool utf8_console(const Console& c) { return wav2rom_on_windows() ? c.utf8_windows : c.utf8_posix; }

std::string runner(const Console& c) {
    std::string words = "env -u WAV2ROM_CONSOLE ";
    if (wav2rom_on_windows()) {
        const char* tool_runner = std::getenv("TOOL_RUNNER");
        return words + c.variable + " " + (tool_runner ? tool_runner : "");
    }
    return words + "-u LC_ALL -u LC_CTYPE -u LANG " + c.locale + " " + c.variable;
}
