#include "list_rules.hpp"

#include <cstring>

namespace rules {

namespace {

// A CR directly before a LF belongs to the line end; any other CR is a byte of the name.
int next_text_byte(std::FILE* fp, bool& cr_lf) {
    int c = std::getc(fp);
    if (c != '\r') return c;
    int next = std::getc(fp);
    if (next == '\n') {
        cr_lf = true;
        return '\n';
    }
    if (next != EOF) std::ungetc(next, fp);
    return c;
}

}  // namespace

bool read_list_piece(std::FILE* fp, ListPiece& piece) {
    piece.len = 0;
    piece.line_end = false;
    piece.cr_lf = false;
    while (piece.len < max_wav_name) {
        int c = next_text_byte(fp, piece.cr_lf);
        if (c == EOF) break;
        if (c == '\n') {
            piece.line_end = true;
            break;
        }
        piece.text[piece.len++] = static_cast<char>(c);
    }
    piece.text[piece.len] = '\0';
    return !std::ferror(fp) && (piece.len > 0 || piece.line_end);
}

bool next_list_name(bool (*read_piece)(ListPiece& piece), char* name) {
    ListPiece piece;
    while (read_piece(piece)) {
        if (piece_is_blank(piece)) continue;
        if (piece_ends_list(piece)) return false;
        std::memcpy(name, piece.text, piece.len + 1);
        return true;
    }
    return false;
}

}  // namespace rules
