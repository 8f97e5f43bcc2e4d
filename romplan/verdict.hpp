// The converter's verdict on one clip, through its door, and what it means for the run.
#pragma once

namespace romplan {

// Runs on clip_fname what wav2rom runs at plan_address: the file's one opening
// and, for a file romplan reads, the converter's own steps up to the first
// pass (doors/judge_clip.hpp) into verdict, and kind told from the same opening.
// A FIFO or a device is not read: verdict's message then says what wav2rom
// does with it. Prints nothing.
void find_verdict();

// Prints the script line and the message, byte for byte as wav2rom shows
// them, the message's meaning in English, then what the verdict means for
// the run.
void put_verdict();

}  // namespace romplan
