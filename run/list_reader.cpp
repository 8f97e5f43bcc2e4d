#include "list_reader.hpp"

#include <cstdio>
#include <cstring>

#include "../image/list_rules.hpp"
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

// The next piece of the list into w_fname, with its line feed if it has one,
// as fgets with a limit of 255 takes it; false at the end of the list.
bool read_list_line() {
    unsigned len = 0;
    while (len < max_wav_name) {
        int c = next_text_byte();
        if (c == EOF) break;
        w_fname[len++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    if (std::ferror(i_fp)) fail_errno(msg_list_fgets, i_fname);
    w_fname[len] = '\0';
    return len > 0;
}

}  // namespace

bool next_wav_name() {
    while (read_list_line()) {
        char* line_end = std::strchr(w_fname, '\n');
        if (line_end) *line_end = '\0';
        if (w_fname[0] != '\0') return w_fname[0] != '/';
    }
    return false;
}
