// The options our own tools take, each alone on the command line beside the
// positional parameters they otherwise have: --help (or -h) prints the usage,
// --version the tool's name and the version of the set, both with status 0.
#pragma once

// Returns when the command line is no such option.
void take_options(int argc, char** argv, const char* tool, const char* usage_text);
