/*
 * Deals with the front of the command line: answer_alone handles a sole request for help or
 * version, and take_named hands each option's value to its row's take function. The usage texts
 * are read through pointers when printed, so they must be turned to the console's choice first.
 */
#include "options.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "../text/shell_usage.hpp"
#include "console.hpp"
#include "start.hpp"

namespace shell {

namespace {

const Option* row_named(const char* arg, const Option* table, std::size_t rows) {
    for (std::size_t i = 0; i < rows; ++i) {
        if (std::strcmp(arg, table[i].name) == 0) return &table[i];
    }
    return nullptr;
}

}  // namespace

void put_usage(const Tool& tool) {
    std::printf("%s %s\r\n", tool.name, *tool.synopsis);
    std::fputs(*tool.usage, stdout);
    std::printf(usage_more, tool.name);
}

void answer_alone(int argc, char** argv, const Tool& tool) {
    if (argc != 2) return;
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        put_usage(tool);
    } else if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s %s\r\n", tool.name, WAV2ROM_VERSION);
    } else {
        return;
    }
    // Comes before the exit with 0, so that an answer that could not be written ends with status 1
    // instead.
    console_close();
    std::exit(0);
}

// A row's name with no value after it is left as a parameter.
int take_named(int argc, char** argv, const Option* table, std::size_t rows) {
    int at = 1;
    // A name counts only with a word after it. With argc 4 and one option taken, at goes from 1 to
    // 3 and the loop ends, since 3 + 1 is not below 4.
    while (at + 1 < argc) {
        const Option* option = row_named(argv[at], table, rows);
        // The first word not in the table ends the options; a name further on stays among the
        // parameters.
        if (!option) break;
        option->take(argv[at + 1]);
        at += 2;
    }
    return at;
}

}  // namespace shell
