// The paths the new list gives wav2rom, which opens them from the current folder.
#pragma once

namespace romfix {

// Sets list_path of every clip: the output folder as given joined to its new
// name, or, where that would start with "/" (which ends wav2rom's list) or
// pass 254 bytes (which splits it into two names), the path relative to the
// current folder. Ends the run, before anything is written, when neither fits.
void make_list_paths();

// The new list's own path: the output folder as given joined to "list.txt".
const char* new_list_path();

}  // namespace romfix
