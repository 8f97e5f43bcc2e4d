#include "list_entries.hpp"

#include <cstddef>
#include <string>

#include "../doors/list_reader.hpp"
#include "../text/romfix_messages.hpp"
#include "console_names.hpp"
#include "state.hpp"

namespace romfix {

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
    rules::ListPiece piece;
    line_start = 0;
    const std::string shown = shown_path(list_fname);  // only the messages name it
    while (doors::read_list_piece({list_fp, shown.c_str(), msg_fix_list_fgets}, piece)) {
        if (rules::piece_ends_list(piece)) break;
        if (!rules::piece_is_blank(piece)) clips.push_back({piece.text, "", "", ""});
        if (piece.line_end) end_line(piece.cr_lf ? "\r\n" : "\n");
    }
    end_last_line();
}

}  // namespace romfix
