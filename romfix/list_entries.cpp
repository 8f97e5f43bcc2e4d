#include "list_entries.hpp"

#include <cstddef>

#include "../image/list_rules.hpp"
#include "../shell/failure.hpp"
#include "../text/romfix_messages.hpp"
#include "state.hpp"

using shell::fail_errno;

namespace {

// The names taken from the line being read, which all get its line end.
std::size_t line_start;

void end_line(const char* line_end) {
    for (std::size_t k = line_start; k < clips.size(); ++k) clips[k].line_end = line_end;
    line_start = clips.size();
}

// A line cut at 254 bytes gives several names: each needs a line of its own,
// so the ones before the last get a LF even when the list's line has no end.
void end_last_line() {
    for (std::size_t k = line_start; k + 1 < clips.size(); ++k) clips[k].line_end = "\n";
}

}  // namespace

void read_list_entries() {
    ListPiece piece;
    line_start = 0;
    while (read_list_piece(list_fp, piece)) {
        if (piece_ends_list(piece)) break;
        if (!piece_is_blank(piece)) clips.push_back({piece.text, "", "", ""});
        if (piece.line_end) end_line(piece.cr_lf ? "\r\n" : "\n");
    }
    if (std::ferror(list_fp)) fail_errno(msg_fix_list_fgets, list_fname);
    end_last_line();
}
