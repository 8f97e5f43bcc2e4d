// The HEX file and the script, opened so that a failed run changes neither.
// A regular file is written as a temporary beside it (beside a link's target),
// renamed over it only once the whole list has succeeded; a name under which
// nothing stands is made new, exclusively, and written as it stands. A failure
// removes the temporaries and the files made new. What cannot be replaced so
// is written in place, as it opens: a device, a FIFO, a file whose folder takes
// no new file.
#pragma once
#include <cstdio>

// Sets o_fp for the run, or fails with the HEX file's fopen text and errno when
// the file cannot be written, as fopen would refuse it.
void open_hex();

// The HEX file itself, so that the script's name can be compared with it: the
// file the run writes or replaces (made new and empty when none stood there).
std::FILE* hex_file();

// Sets c_fp for the run, as open_hex does for o_fp. The checks that compare the
// files themselves are over by then: they are closed where temporaries stand in,
// and a regular file written in place is emptied, as fopen would have emptied it.
void open_script();

// Closes o_fp and c_fp, each failure with its own text.
void close_outputs();

// Gives each temporary its output's name, the HEX file first, so that the
// script is never newer than the image it describes.
void commit_outputs();

// For the failure path: removes every temporary and every file the run made new.
void drop_outputs();
