#include "line_reader.hpp"

#include "../shell/failure.hpp"
#include "state.hpp"

namespace rom2wav {

using shell::fail;
using shell::fail_errno;

namespace {

int next_byte() {
    if (rd_pos == rd_end) {
        rd_end = std::fread(rd_block, 1, sizeof rd_block, rd_fp);
        rd_pos = 0;
        if (rd_end == 0) {
            if (std::ferror(rd_fp)) fail_errno(rd_fread_msg, rd_fname);
            return EOF;
        }
    }
    return rd_block[rd_pos++];
}

}  // namespace

void start_lines(std::FILE* fp, const char* fname, const char* fread_msg, unsigned max_len,
                 const char* long_msg) {
    rd_fp = fp;
    rd_fname = fname;
    rd_fread_msg = fread_msg;
    rd_max_len = max_len;
    rd_long_msg = long_msg;
    rd_pos = rd_end = 0;
    line_no = 0;
}

// A line longer than any valid one ends the run at its first byte too many, so
// a file that never ends a line (/dev/zero) is not read to its end.
bool next_line() {
    line_len = 0;
    int c = next_byte();
    if (c == EOF) return false;
    ++line_no;
    for (; c != EOF && c != '\n'; c = next_byte()) {
        // One byte more than the longest line may be the CR of its line end.
        if (line_len > rd_max_len) fail(rd_long_msg, rd_fname, line_no);
        line[line_len++] = static_cast<char>(c);
    }
    // Only a CR right before the LF belongs to the line end; any other is content.
    if (c == '\n' && line_len > 0 && line[line_len - 1] == '\r') --line_len;
    if (line_len > rd_max_len) fail(rd_long_msg, rd_fname, line_no);
    return true;
}

}  // namespace rom2wav
