#include "list_reader.hpp"

#include <cstdio>
#include <cstring>

#include "../image/list_rules.hpp"
#include "../text/messages.hpp"
#include "../text/report.hpp"
#include "state.hpp"

bool next_wav_name() {
    ListPiece piece;
    while (read_list_piece(i_fp, piece)) {
        if (piece_is_blank(piece)) continue;
        if (piece_ends_list(piece)) return false;
        std::memcpy(w_fname, piece.text, piece.len + 1);
        return true;
    }
    if (std::ferror(i_fp)) fail_errno(msg_list_fgets, i_fname);
    return false;
}
