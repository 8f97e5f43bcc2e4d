#include "list_reader.hpp"

#include <cstdio>

#include "../shell/failure.hpp"
#include "../text/messages.hpp"
#include "state.hpp"

using shell::fail_errno;

bool read_wav_list_piece(ListPiece& piece) {
    bool got = read_list_piece(i_fp, piece);
    if (std::ferror(i_fp)) fail_errno(msg_list_fgets, i_fname);
    return got;
}

bool next_wav_name() { return next_list_name(read_wav_list_piece, w_fname); }
