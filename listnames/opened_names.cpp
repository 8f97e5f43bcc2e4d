#include "opened_names.hpp"

#include <cstring>

#include "../image/list_rules.hpp"

namespace listnames {

namespace {

// next_list_name takes a plain function, so the list being read is held here.
std::FILE* list_fp = nullptr;

bool read_piece(rules::ListPiece& piece) { return rules::read_list_piece(list_fp, piece); }

}  // namespace

bool put_opened_names(std::FILE* list, std::FILE* out) {
    list_fp = list;
    char name[rules::max_wav_name + 1];
    while (rules::next_list_name(read_piece, name)) {
        if (std::fwrite(name, 1, std::strlen(name) + 1, out) != std::strlen(name) + 1) return false;
    }
    return !std::ferror(list);
}

}  // namespace listnames
