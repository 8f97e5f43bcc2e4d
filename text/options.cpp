/*
 * Matches a lone argument against the option names, then prints and exits, or returns having
 * printed nothing.
 */
#include "options.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "report.hpp"

void take_options(int argc, char** argv, const char* tool, const char* usage_text) {
    // argc counts the program name, so 2 means one argument.
    if (argc != 2) return;
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::fputs(usage_text, stdout);
    } else if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s %s\r\n", tool, WAV2ROM_VERSION);
    } else {
        return;
    }
    console_close();
    std::exit(0);
}
