// The names of the list, read by the converter's own list reader, with what a
// reader of the list cannot see.
#pragma once

namespace romplan {

// Reads the next name the converter will read into clip_fname and numbers it;
// notes whether a cut at 254 bytes made it. False at the end of the list.
bool next_plan_name();

// Prints the name's line, its unseen bytes made visible, and a note for each
// kind of byte that makes the name differ from what the list seems to say.
void put_name();

}  // namespace romplan
