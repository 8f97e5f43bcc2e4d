// The WAV path list, read by the text rules of the platform the tool comes
// from, the same on every platform.
#pragma once

#include "../image/list_rules.hpp"

// Reads the next WAV path of the list (i_fp, named i_fname) into w_fname.
// A line ends at LF or CR LF and gives at most 254 bytes: the rest of a longer
// line is read as the next path. Blank lines are skipped, and a line starting
// with '/' ends the list. Returns false at the end of the list; a read error
// ends the run.
bool next_wav_name();
