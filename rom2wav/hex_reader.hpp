// The Intel HEX file read whole and strictly into the image.
#pragma once

namespace rom2wav {

// Reads hexin_fp to its end into image_buf and image_top; any fault ends the run with
// a message naming the file and the line.
void read_hex();

}  // namespace rom2wav
