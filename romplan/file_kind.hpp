// What a listed file really is, told from its own bytes, as a user would
// describe it: for a WAV file its rate, channels, bits and sample format
// (the sub-format of an extensible fmt chunk included), otherwise what the
// file looks like.
#pragma once

// Reads the start of w_fname (and of a WAV file its chunk headers up to the
// samples) into kind and its details. Opens the file itself and leaves the
// converter's w_fp alone; a file that cannot be read is of kind unreadable.
void sniff_file();

// Prints the description of kind.
void put_kind();

// The name sox knows the kind by (its -t option), or nullptr when sox cannot read it.
const char* sox_type();
