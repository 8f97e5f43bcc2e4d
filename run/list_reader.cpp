#include "list_reader.hpp"

#include <cstdio>
#include <cstring>

#include "../output/image_rules.hpp"
#include "../text/messages.hpp"
#include "../text/report.hpp"
#include "state.hpp"

namespace {

// A CR directly before a LF belongs to the line end; any other CR is a byte of the name.
int next_text_byte() {
    int c = std::getc(i_fp);
    if (c != '\r') return c;
    int next = std::getc(i_fp);
    if (next == '\n') return '\n';
    if (next != EOF) std::ungetc(next, i_fp);
    return c;
}

}  // namespace

bool read_list_piece(char* piece) {
    unsigned len = 0;
    while (len < max_wav_name) {
        int c = next_text_byte();
        if (c == EOF) break;
        piece[len++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    if (std::ferror(i_fp)) fail_errno(msg_list_fgets, i_fname);
    piece[len] = '\0';
    return len > 0;
}

bool next_wav_name() { return next_wav_name(read_list_piece); }

bool next_wav_name(bool (*read_piece)(char* piece)) {
    while (read_piece(w_fname)) {
        char* line_end = std::strchr(w_fname, '\n');
        if (line_end) *line_end = '\0';
        if (w_fname[0] != '\0') return w_fname[0] != '/';
    }
    return false;
}
