/*
 * Reads one piece, then asks the stream itself whether the read failed or merely ended.
 */
#include "list_reader.hpp"

#include "../shell/failure.hpp"

namespace doors {

bool read_list_piece(const ListStream& list, rules::ListPiece& piece) {
    bool got = rules::read_list_piece(list.fp, piece);
    if (std::ferror(list.fp)) shell::fail_errno(list.read_failed, list.name);
    return got;
}

}  // namespace doors
