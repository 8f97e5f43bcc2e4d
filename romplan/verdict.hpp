// The converter's own steps on one clip, up to its first pass over the
// samples, with a refusal caught instead of ending the run.
#pragma once

// Runs on w_fname what wav2rom runs at the image address hex_ad: the file's
// opening and header walk, the group count, the script line, the capacity
// check and the first pass; sets clip_line, refusal and the flags that say how
// far it got, and tells kind from the same one opening. A FIFO or a device is
// not read: refusal then says what wav2rom does with it. Prints nothing.
void judge_clip();

// Prints the script line and the message, byte for byte as wav2rom shows
// them, then what the verdict means for the run.
void put_verdict();
