#include "console_text.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "../names/name_chars.hpp"
#include "../names/shown_name.hpp"
#include "../names/utf8.hpp"
#include "../text/console_coding.hpp"
#include "../text/cp932_utf8.hpp"
#include "../text/romplan_messages.hpp"
#include "state.hpp"

bool console_utf8 = false;
names::NameCoding list_coding = names::NameCoding::utf8;

namespace {

// The pieces read ahead, each as its length, its line end (0 or 1) and its
// bytes, so that the memory they take is the bytes the list gave.
std::string pieces_ahead;
std::size_t piece_ahead_at = 0;

void keep_piece(const ListPiece& piece) {
    pieces_ahead += static_cast<char>(piece.len);
    pieces_ahead += static_cast<char>(piece.line_end);
    pieces_ahead.append(piece.text, piece.len);
}

// The list's name as given on the command line, its bytes beyond ASCII and
// its controls shown as numbers unless it is UTF-8 with nothing hidden.
std::string shown_argument(const char* name) {
    bool itself = names::name_printable(name) && names::name_in_utf8(name, std::strlen(name));
    names::NameCoding coding = itself ? names::NameCoding::utf8 : names::NameCoding::escaped;
    return names::shown_name(name, coding, names::ShownMode::console, names::NameBreaks::none);
}

// A failure of the converter's steps, in its code page 932 text, on the UTF-8
// console; it names the list, or the listed file being read.
[[noreturn]] void print_failure(const char* message) {
    std::string line = message;
    bool names_list = line.find(std::string(" fname:") + plan_fname) != std::string::npos;
    if (names_list || clip_no == 0) {
        line = console_line(line, " fname:", plan_fname, shown_argument(plan_fname));
    } else {
        line = console_line(line, " fname:", clip_fname, shown_name);
    }
    std::fputs(line.c_str(), stdout);
    console_close();
    std::exit(status_failure);
}

}  // namespace

void choose_console() {
    if (console_coding() != ConsoleCoding::utf8) return;
    console_utf8 = true;
    use_utf8_romplan_messages();
    set_failure_handler(print_failure);
}

FailureHandler console_failures() { return console_utf8 ? print_failure : nullptr; }

void read_list_ahead(bool (*read_piece)(ListPiece& piece)) {
    if (!console_utf8) return;
    names::NameCodings codings;
    ListPiece piece;
    while (pieces_ahead.size() < list_ahead_limit && read_piece(piece)) {
        keep_piece(piece);
        if (piece_ends_list(piece)) break;
        if (!piece_is_blank(piece)) names::feed_name(codings, piece.text, piece.len);
    }
    list_coding = pieces_ahead.size() < list_ahead_limit ? names::coding_of(codings) : names::NameCoding::escaped;
}

bool take_piece_ahead(ListPiece& piece) {
    if (piece_ahead_at == pieces_ahead.size()) return false;
    piece.len = static_cast<unsigned char>(pieces_ahead[piece_ahead_at]);
    piece.line_end = pieces_ahead[piece_ahead_at + 1] != 0;
    pieces_ahead.copy(piece.text, piece.len, piece_ahead_at + 2);
    piece.text[piece.len] = '\0';
    piece_ahead_at += 2 + piece.len;
    return true;
}

bool shown_as_itself(const char* name) {
    if (!names::name_printable(name)) return false;
    if (!console_utf8) return true;
    std::size_t len = std::strlen(name);
    bool ascii = true;
    for (std::size_t i = 0; i < len; ++i) ascii = ascii && static_cast<unsigned char>(name[i]) < 0x80;
    return ascii || (list_coding == names::NameCoding::utf8 && names::utf8_text(name, len));
}

// The converter's own failure is romplan's, printed without the handler.
std::string console_text(const std::string& cp932_bytes) {
    if (!console_utf8) return cp932_bytes;
    std::string out;
    int error = 0;
    if (!utf8_from_cp932(cp932_bytes, out, error)) {
        set_failure_handler(nullptr);
        fail(msg_plan_console, error);
    }
    return out;
}

std::string console_line(const std::string& line, const char* marker, const char* name,
                         const std::string& shown) {
    std::size_t at = *name ? line.find(std::string(marker) + name) : std::string::npos;
    if (at == std::string::npos) return console_text(line);
    bool itself = shown_as_itself(name);
    if (itself && !console_utf8) return line;
    std::size_t name_at = at + std::strlen(marker);
    return console_text(line.substr(0, name_at)) + (itself ? std::string(name) : shown) +
           console_text(line.substr(name_at + std::strlen(name)));
}
