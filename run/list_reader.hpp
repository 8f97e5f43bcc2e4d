// The WAV path list, read by the text rules of the platform the tool comes
// from, the same on every platform.
#pragma once

// Reads the next piece of the list into w_fname, with its line feed if it
// has one: at most 254 bytes, a CR LF pair counting as one line feed.
// Returns false at the end of the list; a read error ends the run.
bool read_list_line();
