// The Intel HEX file read whole and strictly into the image.
#pragma once

// Reads o_fp to its end into hex_buf and hex_top; any fault ends the run with
// a message naming the file and the line.
void read_hex();
