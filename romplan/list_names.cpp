#include "list_names.hpp"

#include <cstdio>
#include <cstring>

#include "../doors/list_reader.hpp"
#include "../image/list_rules.hpp"
#include "../text/messages.hpp"
#include "../shell/clip_failures.hpp"
#include "../shell/failure.hpp"
#include "../text/romplan_messages.hpp"
#include "../names/name_chars.hpp"
#include "../names/shown_name.hpp"
#include "../names/utf8.hpp"
#include "console_text.hpp"
#include "held_report.hpp"
#include "list_lines.hpp"
#include "state.hpp"

namespace romplan {

namespace {

constexpr char bom[] = "\xEF\xBB\xBF";  // Notepad's mark of a UTF-8 file

// One piece of the list as the converter reads it; a failed read ends the run
// with the converter's message, after the report held so far.
bool read_piece(rules::ListPiece& piece) {
    try {
        shell::ClipFailures guard;
        return doors::read_list_piece({plan_fp, plan_fname, msg_list_fgets}, piece);
    } catch (const shell::Failure& f) {
        release_report();
        shell::fail("%s", f.message.c_str());
    }
}

// The converter's pieces in order, the one read ahead first.
bool next_piece(rules::ListPiece& piece) {
    if (!piece_ahead_held) {
        if (!read_piece(piece)) return false;
    } else {
        piece_ahead_held = false;
        piece = piece_ahead;
    }
    take_piece(piece);
    return true;
}

// After a piece of the full 254 bytes the line goes on, unless the list ends
// or a line end follows. The next piece tells, read ahead rather than sought
// back to, so that a list from a pipe reads as one from a file.
bool line_goes_on() {
    piece_ahead_held = read_piece(piece_ahead);
    return piece_ahead_held && !(piece_ahead.len == 0 && piece_ahead.line_end);
}

// Whether the list looks like UTF-8: the Windows converter reads it in code
// page 932, where UTF-8 names beyond ASCII name files that do not exist. A
// character the 254-byte cut split is read whole, with the next piece.
void note_utf8(const char* name, bool cut) {
    std::string bytes = utf8_cut_char + name;
    utf8_cut_char.clear();
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t i = 0; i < bytes.size();) {
        if (p[i] >= 0x80) utf8_beyond_ascii = true;
        char32_t code = 0;
        unsigned size = names::utf8_size(p + i, bytes.size() - i, code);
        if (size == 0 && cut && names::utf8_begun(p + i, bytes.size() - i)) {
            utf8_cut_char = bytes.substr(i);
            return;
        }
        if (size == 0) {
            utf8_broken = true;
            return;
        }
        i += size;
    }
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// A character as a reader can see it: a control, a hidden character or a byte
// that starts no character of the name's encoding by its name or number, a
// blank at either end of the name by its name.
void show_char(const char* p, names::NameChar c, names::NameCoding coding, bool at_edge) {
    if (*p == '\t') {
        shown_name += "<TAB>";
    } else if (*p == '\r') {
        shown_name += "<CR>";
    } else if (*p == ' ' && at_edge) {
        shown_name += "<SP>";
    } else {
        names::put_shown_char(shown_name, p, c, coding, names::ShownMode::console, names::NameBreaks::none);
    }
}

void put_notes(bool has_bom, std::size_t lead, std::size_t trail) {
    if (has_bom) report_text(msg_plan_note_bom);
    if (piece_len > std::strlen(clip_fname)) report_format(msg_plan_note_nul, shown_name.c_str());
    if (lead > 0) report_format(msg_plan_note_lead_blank, static_cast<unsigned>(lead));
    if (trail > 0) report_format(msg_plan_note_trail_blank, static_cast<unsigned>(trail));
    if (std::strchr(clip_fname, '\r')) report_text(msg_plan_note_cr);
    for (const char* p = clip_fname; *p; ++p) {
        auto c = static_cast<unsigned char>(*p);
        if (names::is_control_byte(c) && c != '\t' && c != '\r') {
            report_format(msg_plan_note_control, static_cast<unsigned>(c));
            break;
        }
    }
    if (name_rest) report_text(msg_plan_note_rest);
    if (name_cut) report_text(msg_plan_note_cut);
}

}  // namespace

bool next_plan_name() {
    name_rest = name_cut;
    name_cut = false;
    if (!rules::next_list_name(next_piece, clip_fname)) return false;
    ++clip_no;
    name_cut = piece_len == rules::max_wav_name && line_goes_on();
    note_utf8(clip_fname, name_cut);
    read_in_list_coding(clip_fname, std::strlen(clip_fname));
    return true;
}

void put_name() {
    std::size_t len = std::strlen(clip_fname);
    bool has_bom = len >= 3 && std::memcmp(clip_fname, bom, 3) == 0;
    std::size_t start = has_bom ? 3 : 0;
    std::size_t lead = 0;
    while (start + lead < len && is_blank(clip_fname[start + lead])) ++lead;
    std::size_t trail = 0;
    while (trail < len - start - lead && is_blank(clip_fname[len - 1 - trail])) ++trail;
    shown_name = has_bom ? "<BOM>" : "";
    // Every name reads as the list's names all allow.
    names::NameCoding coding = name_coding(clip_fname);
    bool utf8 = coding != names::NameCoding::cp932;
    // The line is shown whole; the converter's name is what comes before a NUL.
    std::size_t name_shown = 0;
    for (std::size_t i = start; i < piece_len;) {
        if (i == len) name_shown = shown_name.size();
        names::NameChar c = names::name_char(clip_fname + i, piece_len - i, utf8);
        show_char(clip_fname + i, c, coding, i < start + lead || (i < len && i >= len - trail));
        i += c.size;
    }
    std::string line = shown_name;
    if (piece_len > len) shown_name.resize(name_shown);
    // The visible forms are ASCII: the whole line turns to the console's encoding at once.
    shown_name = in_console(shown_name, coding);
    line = in_console(line, coding);
    report_format(msg_plan_clip, clip_no, line.c_str());
    put_notes(has_bom, lead, trail);
}

}  // namespace romplan
