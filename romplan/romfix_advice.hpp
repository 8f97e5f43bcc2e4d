// romfix's part in the advice: which clips this build's romfix reads, judged
// from romplan's own look at each file, and its one command for the whole list.
#pragma once

namespace romplan {

// Whether this build's romfix reads the clip (wav_opened, kind and its details).
bool romfix_reads();

// For a clip romfix fixes: a pointer to the command at the end.
void put_romfix_pointer();

// Marks a refused clip that romfix cannot read: romfix then writes no list.
void count_for_romfix();

// After the result: when a clip was pointed to it, the romfix command for the
// list, into a folder named after the list and the rate; before it a note
// when some clip must be fixed first.
void put_romfix_command();

}  // namespace romplan
