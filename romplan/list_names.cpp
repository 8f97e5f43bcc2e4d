#include "list_names.hpp"

#include <cstdio>
#include <cstring>

#include "../doors/list_reader.hpp"
#include "../image/list_rules.hpp"
#include "../text/messages.hpp"
#include "../shell/failure.hpp"
#include "../text/romplan_messages.hpp"
#include "../image/char_rules.hpp"
#include "../image/name_chars.hpp"
#include "console_text.hpp"
#include "held_report.hpp"
#include "list_lines.hpp"
#include "state.hpp"
#include "utf8_check.hpp"


namespace {

constexpr char bom[] = "\xEF\xBB\xBF";  // Notepad's mark of a UTF-8 file

// One piece of the list as the converter reads it; a failed read ends the run
// with the converter's message, after the report held so far.
bool read_piece(ListPiece& piece) {
    try {
        shell::ClipFailures guard;
        return doors::read_list_piece({plan_fp, plan_fname, msg_list_fgets}, piece);
    } catch (const shell::Failure& f) {
        release_report();
        shell::fail("%s", f.message.c_str());
    }
}

// The converter's pieces in order, the one read ahead first.
bool next_piece(ListPiece& piece) {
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

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Every byte of a character beyond ASCII by its number, where the list's names
// read as neither UTF-8 nor code page 932 on a UTF-8 console.
bool escaped_beyond_ascii(const char* p, NameChar c) {
    if (!console_utf8 || list_coding != NameCoding::escaped || c.kind == CharKind::control) return false;
    return static_cast<unsigned char>(*p) >= 0x80;
}

void show_code(const char* format, unsigned code) {
    char text[16];
    std::snprintf(text, sizeof text, format, code);
    shown_name += text;
}

// A character as a reader can see it: a control, a hidden character or a byte
// that starts no character of the name's encoding by its name or number.
void show_char(const char* p, NameChar c, bool at_edge) {
    if (escaped_beyond_ascii(p, c)) {
        for (unsigned k = 0; k < c.size; ++k) show_code("<0x%02X>", static_cast<unsigned char>(p[k]));
        return;
    }
    switch (c.kind) {
        case CharKind::control:
            if (*p == '\t') {
                shown_name += "<TAB>";
            } else if (*p == '\r') {
                shown_name += "<CR>";
            } else {
                show_code("<0x%02X>", static_cast<unsigned char>(*p));
            }
            break;
        case CharKind::hidden: show_code("<U+%04X>", static_cast<unsigned>(c.code)); break;
        case CharKind::invalid: show_code("<0x%02X>", static_cast<unsigned char>(*p)); break;
        case CharKind::plain:
            if (*p == ' ' && at_edge) {
                shown_name += "<SP>";
            } else {
                shown_name.append(p, c.size);
            }
            break;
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
        if (is_control_byte(c) && c != '\t' && c != '\r') {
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
    if (!next_list_name(next_piece, clip_fname)) return false;
    ++clip_no;
    name_cut = piece_len == max_wav_name && line_goes_on();
    feed_utf8(clip_fname);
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
    bool utf8 = console_utf8 ? list_coding != NameCoding::cp932 : name_in_utf8(clip_fname, len);
    // The line is shown whole; the converter's name is what comes before a NUL.
    std::size_t name_shown = 0;
    for (std::size_t i = start; i < piece_len;) {
        if (i == len) name_shown = shown_name.size();
        NameChar c = name_char(clip_fname + i, piece_len - i, utf8);
        show_char(clip_fname + i, c, i < start + lead || (i < len && i >= len - trail));
        i += c.size;
    }
    std::string line = shown_name;
    if (piece_len > len) shown_name.resize(name_shown);
    // The visible forms are ASCII: the whole line turns to UTF-8 at once.
    if (console_utf8 && !utf8) {
        shown_name = console_text(shown_name);
        line = console_text(line);
    }
    report_format(msg_plan_clip, clip_no, line.c_str());
    put_notes(has_bom, lead, trail);
}
