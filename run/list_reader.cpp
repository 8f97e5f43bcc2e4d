#include "list_reader.hpp"

#include <cstdio>
#include <cstring>

#include "../text/messages.hpp"
#include "../text/report.hpp"
#include "state.hpp"

bool read_wav_list_piece(ListPiece& piece) {
    bool got = read_list_piece(i_fp, piece);
    if (std::ferror(i_fp)) fail_errno(msg_list_fgets, i_fname);
    return got;
}

bool next_wav_name() { return next_wav_name(read_wav_list_piece); }

bool next_wav_name(bool (*read_piece)(ListPiece& piece)) {
    ListPiece piece;
    while (read_piece(piece)) {
        if (piece_is_blank(piece)) continue;
        if (piece_ends_list(piece)) return false;
        std::memcpy(w_fname, piece.text, piece.len + 1);
        return true;
    }
    return false;
}
