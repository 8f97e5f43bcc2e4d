/*
 * Writes a clip's script line and reads it back from the same constants, so both directions share
 * one layout. script_line appends its pieces to a fixed buffer with size as the running end; no
 * NUL is added, so size alone tells the length. parse_script_line takes a Reading through the
 * pieces in the same order: the first mismatch clears ok, later steps then leave the position
 * alone, and the result is judged once at the end.
 */
#include "script_line.hpp"

#include <cstring>

namespace rules {

namespace {

void put_text(ScriptLine& line, const char* text, std::size_t limit) {
    for (; *text != '\0' && limit > 0; --limit) line.text[line.size++] = *text++;
}

// The digits of value in base, lower case, zero-filled to at least width: as
// printf's %0*x and %0*u write them.
void put_number(ScriptLine& line, std::uint32_t value, unsigned base, unsigned width) {
    // Digits come out lowest first, so they wait here and are copied back to front: 8000 at width
    // 5 gives 08000.
    char digits[32];
    unsigned n = 0;
    do {
        digits[n++] = "0123456789abcdef"[value % base];
        value /= base;
    } while (value > 0);
    for (unsigned k = n; k < width; ++k) line.text[line.size++] = '0';
    while (n > 0) line.text[line.size++] = digits[--n];
}

// A line being read: where it stands, and whether all of it so far is a script line.
struct Reading {
    const char* line;
    std::size_t len;
    std::size_t pos;
    bool ok;
};

void expect(Reading& r, const char* text) {
    std::size_t n = std::strlen(text);
    // pos never passes len, so the subtraction cannot wrap, and the length test keeps memcmp
    // inside the line.
    if (r.len - r.pos < n || std::memcmp(r.line + r.pos, text, n) != 0) r.ok = false;
    if (r.ok) r.pos += n;
}

int lower_hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

int decimal_digit(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

// Digits that printf's zero fill gives: a zero ahead of the width is never written.
std::uint32_t field(Reading& r, int (*digit)(char), std::uint32_t base, unsigned width,
                    unsigned max_width) {
    if (!r.ok) return 0;
    std::size_t start = r.pos;
    std::uint32_t value = 0;
    for (; r.pos < r.len && digit(r.line[r.pos]) >= 0; ++r.pos) {
        // A digit past max_width fails before it is added: eight hex digits fill 32 bits, and a
        // ninth would overflow value.
        if (r.pos - start == max_width) r.ok = false;
        if (!r.ok) return 0;
        value = value * base + static_cast<std::uint32_t>(digit(r.line[r.pos]));
    }
    std::size_t digits = r.pos - start;
    // At width 6, 00abcd and 1234567 pass, abcd is too short, and 0123456 has a zero too many.
    if (digits < width || (digits > width && r.line[start] == '0')) r.ok = false;
    return value;
}

}  // namespace

ScriptLine script_line(std::uint32_t address, std::uint32_t samples, std::uint32_t rate,
                       const char* wav_name) {
    ScriptLine line;
    line.size = 0;
    put_text(line, script_head, sizeof script_head);
    put_number(line, address, 16, script_hex_width);
    put_text(line, script_after_address, sizeof script_after_address);
    put_number(line, samples, 16, script_hex_width);
    put_text(line, script_after_count, sizeof script_after_count);
    put_number(line, rate, 10, script_rate_width);
    put_text(line, script_before_path, sizeof script_before_path);
    put_text(line, wav_name, max_wav_name);
    put_text(line, script_line_end, sizeof script_line_end);
    return line;
}

bool parse_script_line(const char* line, std::size_t len, ScriptFields& fields) {
    Reading r{line, len, 0, true};
    expect(r, script_head);
    fields.address = field(r, lower_hex_digit, 16, script_hex_width, script_hex_max_width);
    expect(r, script_after_address);
    fields.samples = field(r, lower_hex_digit, 16, script_hex_width, script_hex_max_width);
    expect(r, script_after_count);
    fields.rate = field(r, decimal_digit, 10, script_rate_width, script_rate_width);
    if (fields.rate < min_cnv_rate || fields.rate > max_cnv_rate) r.ok = false;
    expect(r, script_before_path);
    // What is left is the path, bounded by path_len and not by a NUL; the fields count only when
    // the result is true.
    fields.path = line + r.pos;
    fields.path_len = len - r.pos;
    return r.ok && fields.path_len > 0 && fields.path_len <= max_wav_name;
}

}  // namespace rules
