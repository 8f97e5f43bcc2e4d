// The new files' names: each clip's own name with the rate, unique in the run.
#pragma once
#include <cstddef>
#include <string>

namespace romfix {

// Sets out_name of every clip: its file name without folder and extension,
// then "_RATE.wav" ("hello_8000.wav"); a name taken already in the run, as the
// platform's file system tells names apart (Windows without regard to case),
// or one that stands for an input (the list or a clip) gets a number before it
// ("2_hello_8000.wav"). Each fits a path in the folder and 255 bytes, and,
// under a folder given relative, a line of the new list of 254 bytes.
void name_new_files();

// base with tail after it and, from 2 on, the number before it ("2_"), cut
// to room bytes at a character's end; bytes no file name should hold become '_'.
std::string numbered_name(unsigned number, const std::string& base, const std::string& tail, std::size_t room);

}  // namespace romfix
