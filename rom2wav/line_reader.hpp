// The input files' lines: LF or CR LF ends a line, the last one needs none.
#pragma once
#include <cstdio>

namespace rom2wav {

// Reads fp (named fname) from here on; fread_msg reports a failed read, long_msg
// a line longer than max_len bytes, its line end aside.
void start_lines(std::FILE* fp, const char* fname, const char* fread_msg, unsigned max_len,
                 const char* long_msg);

// Leaves the next line in line, line_len and line_no; false at the end of the file.
bool next_line();

}  // namespace rom2wav
