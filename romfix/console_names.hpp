// romfix's names on its console: the list's names decoded once, as all of
// them allow, and so the new list's paths; each shown in the console's
// encoding, converted where it holds a character and as its bytes' numbers
// where it does not.
#pragma once
#include <string>

#include "../shell/console.hpp"

namespace romfix {

// The texts and the names turned to the console's choice.
void take_console(const shell::ConsoleChoice& choice);

// How the list's names read, from all of them, once the list is read.
void decode_list_names();

// How the new list's paths read, from all of them, once they are made.
void decode_list_paths();

// A name of the list, or a path of the new list, as the console shows it.
std::string shown_clip(const std::string& name);
std::string shown_list_path(const std::string& path);

// A path given on the command line or made from one, read alone.
std::string shown_path(const std::string& path);

// That path as one word of the build's shell, named byte by byte where the
// console does not show it as itself; empty where the shell cannot take it.
std::string path_word(const std::string& path);

}  // namespace romfix
