// The new list, OUTDIR/list.txt, and the command that converts it.
#pragma once

namespace romfix {

// Writes each clip's list path with its line's own line end, in the list's order.
void write_new_list();

// The wav2rom command for the new list at the rate, 16 bits, its outputs named
// after the list and the rate in the current folder, never an input's name,
// each word quoted for the platform's shell.
void put_next_command();

}  // namespace romfix
