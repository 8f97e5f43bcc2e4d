#include "list_reader.hpp"

#include <cstdio>

#include "../text/messages.hpp"
#include "../text/report.hpp"
#include "state.hpp"

namespace {

constexpr unsigned list_piece = 254;  // what fgets takes with a limit of 255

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

bool read_list_line() {
    unsigned len = 0;
    while (len < list_piece) {
        int c = next_text_byte();
        if (c == EOF) break;
        w_fname[len++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    if (std::ferror(i_fp)) fail_errno(msg_list_fgets, i_fname);
    w_fname[len] = '\0';
    return len > 0;
}
