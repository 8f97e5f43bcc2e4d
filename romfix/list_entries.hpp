// The list's names, read through the converter's list door.
#pragma once

namespace romfix {

// Reads every name wav2rom would read from list_fp into clips, each with the
// line end of the line it came from; ends the run when a read fails.
void read_list_entries();

}  // namespace romfix
