// The clips as wav2rom lays them out: the first at address 0, each one where the
// one before it ends, and after the last only the 0xFF that pads its record.
#pragma once

namespace rom2wav {

// Reads the whole script and stops the run unless its clips lie so at image_bits,
// naming the first line that does not fit and, when only one width fits, that one.
// Every name it reads is fed into script_names, for the page.
void check_layout();

// In the second reading: stops the run unless the current line's clip still lies
// so at image_bits, since the script may have changed since the first.
void check_clip();

}  // namespace rom2wav
