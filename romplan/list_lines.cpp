#include "list_lines.hpp"

#include <cerrno>
#include <cstdio>

#include "../platform/linux_errno.hpp"
#include "../text/romplan_messages.hpp"
#include "held_report.hpp"
#include "state.hpp"

namespace romplan {

void take_piece(const rules::ListPiece& piece) {
    piece_len = piece.len;
    if (rules::piece_ends_list(piece)) {
        end_line = list_line;
        end_line_open = !piece.line_end;
    } else if (rules::piece_is_blank(piece) && piece.len > 0) {
        // The converter reads the line as a C string: empty, so skipped.
        report_format(msg_plan_note_nul_line, list_line, piece.len);
    }
    if (piece.line_end) ++list_line;
}

// Past its end the list is only counted: wav2rom never reads there, so a
// failed read leaves the count untold rather than ending the run.
void put_list_end() {
    if (!end_line) return;
    bool in_end_line = end_line_open;
    bool in_line = false;
    unsigned after = 0;
    int c;
    while ((c = std::getc(plan_fp)) != EOF) {
        if (in_end_line) {
            in_end_line = c != '\n';
        } else if (c == '\n') {
            ++after;
            in_line = false;
        } else {
            in_line = true;
        }
    }
    int error = errno;
    if (std::ferror(plan_fp)) {
        report_format(msg_plan_note_list_end_unread, end_line, platform::linux_errno(error));
        return;
    }
    if (in_line) ++after;
    report_format(msg_plan_note_list_end, end_line, after);
}

}  // namespace romplan
