#include "line_reader.hpp"

#include "../text/report.hpp"
#include "state.hpp"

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

void start_lines(std::FILE* fp, const char* fname, const char* fread_msg) {
    rd_fp = fp;
    rd_fname = fname;
    rd_fread_msg = fread_msg;
    rd_pos = rd_end = 0;
    line_no = 0;
}

bool next_line() {
    line_len = 0;
    line_long = false;
    int c = next_byte();
    if (c == EOF) return false;
    ++line_no;
    for (; c != EOF && c != '\n'; c = next_byte()) {
        if (line_len < line_size) {
            line[line_len++] = static_cast<char>(c);
        } else {
            line_long = true;
        }
    }
    // Only a CR right before the LF belongs to the line end; any other is content.
    if (c == '\n' && !line_long && line_len > 0 && line[line_len - 1] == '\r') --line_len;
    return true;
}
