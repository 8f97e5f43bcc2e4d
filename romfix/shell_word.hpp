// A word of a command line, quoted so that the platform's shell passes it on
// as it is: POSIX single quotes on Linux, double quotes for cmd.exe on Windows.
#pragma once
#include <string>

std::string shell_word(const std::string& word);
