// Reading one WAV file: its chunks up to the samples, then the samples.
#pragma once

// Reads the next n (1, 2 or 4) bytes of w_fp into buf; at the end of the
// file it returns quietly with what it got, and buf_got says how much.
void getbyte(unsigned n);

// Checks the file's headers and fmt chunk and stops at its first sample:
// sets smp_byte, matome, data_n and data_pos, or ends the run.
void walk_chunks();

// Reads the next input sample into buf as an unsigned 16-bit value.
void getsmp();
