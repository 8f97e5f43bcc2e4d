/*
 * Ties the shared list rules to wav2rom's open list: they draw pieces through the callback and
 * fill w_fname.
 */
#include "list_reader.hpp"

#include "../doors/list_reader.hpp"
#include "../state/state.hpp"
#include "../text/messages.hpp"

namespace {

bool read_wav_list_piece(rules::ListPiece& piece) {
    return doors::read_list_piece({i_fp, i_fname, msg_list_fgets}, piece);
}

}  // namespace

bool next_wav_name() { return rules::next_list_name(read_wav_list_piece, w_fname); }
