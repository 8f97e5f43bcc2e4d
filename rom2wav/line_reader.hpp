// The input files' lines: LF or CR LF ends a line, the last one needs none.
#pragma once
#include <cstdio>

// Reads fp (named fname) from here on; fread_msg reports a failed read.
void start_lines(std::FILE* fp, const char* fname, const char* fread_msg);

// Leaves the next line in line, line_len and line_no; false at the end of the file.
bool next_line();
