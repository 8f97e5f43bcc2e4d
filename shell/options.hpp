// The options our own tools take. --help (or -h) prints the usage and
// --version the tool's name and the version of the set, both with status 0,
// each only alone on the command line: beside parameters it is a name. A
// named option (--NAME VALUE, before the parameters) is one row of the
// tool's table.
#pragma once
#include <cstddef>

namespace shell {

struct Tool;

struct Option {
    const char* name;                 // as typed: "--NAME"
    void (*take)(const char* value);  // reads and checks the value, failing with the tool's message
};

// Answers --help, -h or --version alone and ends the run; returns otherwise.
void answer_alone(int argc, char** argv, const Tool& tool);

// Takes the named options of the table from the front of the command line
// (each followed by its value) and returns the index of the first parameter.
int take_named(int argc, char** argv, const Option* table, std::size_t rows);

// The usage, one layout for every tool: its name and synopsis, its
// parameters, and where to read more (--help and its man page).
void put_usage(const Tool& tool);

}  // namespace shell
