// The list's names, read by the converter's list rules.
#pragma once

// Reads every name wav2rom would read from list_fp into clips, each with the
// line end of the line it came from; ends the run when a read fails.
void read_list_entries();
