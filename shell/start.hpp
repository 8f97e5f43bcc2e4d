// The one start of every tool but the converter, in this order: the console
// opened and its choice made, the tool's texts turned to it before any is
// taken, the options answered, the usage with status 9 when parameters are
// missing. The tool then reads its parameters with the readers of
// parameters.hpp, and does its own work.
#pragma once
#include <cstddef>

#include "console.hpp"
#include "options.hpp"

namespace shell {

// A tool's texts are given by their addresses, read once they are turned.
struct Tool {
    const char* name;             // as --version and the usage name it
    int parameters;               // how many it needs
    const char* const* synopsis;  // its parameters' names, after its own in the usage
    const char* const* usage;     // its parameters, one line each
    // Its texts and its own ways turned to the console's choice.
    void (*take_console)(const ConsoleChoice& choice);
    // What it sets before any work can fail, or null: rom2wav's out-of-memory
    // handler, romfix's quiet standard error.
    void (*prepare)();
    const Option* options;   // its named options, or null
    std::size_t option_rows;
};

// Returns the tool's parameters, at least tool.parameters of them; ends the
// run when an option answered or parameters are missing.
char** start(int argc, char** argv, const Tool& tool);

}  // namespace shell
