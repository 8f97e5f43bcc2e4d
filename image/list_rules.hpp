// How the WAV list is read: the rules of the text stream the converter reads
// it as, which every tool that reads a list takes from here.
#pragma once
#include <cstdio>

namespace rules {

// The longest WAV path the list gives: what one read of a list line holds.
constexpr unsigned max_wav_name = 254;

// One read of the list, as fgets with a limit of 255 takes it from a text
// stream: at most max_wav_name bytes, up to a line feed if one comes first.
struct ListPiece {
    char text[max_wav_name + 1];  // NUL-terminated, without its line feed
    unsigned len;                 // the bytes read, the line feed not counted
    bool line_end;                // a line feed ended it
    bool cr_lf;                   // that line end was CR LF, not a lone LF
};

// Reads the next piece from fp; false at the end of the list's bytes, or when
// a read failed (ferror(fp) tells which). A CR directly before a LF belongs to
// the line end; any other CR is a byte of the name.
bool read_list_piece(std::FILE* fp, ListPiece& piece);

// What the converter makes of a piece, read as the C string it holds: nothing
// (a blank line, skipped), the end of the list (a "/" line), or a name.
inline bool piece_is_blank(const ListPiece& piece) { return piece.text[0] == '\0'; }
inline bool piece_ends_list(const ListPiece& piece) { return piece.text[0] == '/'; }

// The next name the pieces read_piece gives make, into name (room for
// max_wav_name bytes and a NUL): blank pieces skipped, false at a "/" piece or
// at the end of the pieces.
bool next_list_name(bool (*read_piece)(ListPiece& piece), char* name);

}  // namespace rules
