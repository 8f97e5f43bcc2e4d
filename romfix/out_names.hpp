// The new files' names: each clip's own name with the rate, unique in the run.
#pragma once

namespace romfix {

// Sets out_name of every clip: its file name without folder and extension,
// then "_RATE.wav" ("hello_8000.wav"); a name taken already in the run gets a
// number before it ("2_hello_8000.wav"), compared without regard to case, as
// Windows and macOS folders do. Each fits a path in the folder and 255 bytes,
// and, under a folder given relative, a line of the new list of 254 bytes.
void name_new_files();

}  // namespace romfix
