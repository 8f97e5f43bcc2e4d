#include "script_reader.hpp"

#include <cstdint>
#include <cstring>

#include "../output/image_rules.hpp"
#include "../text/report.hpp"
#include "../text/rom2wav_messages.hpp"
#include "line_reader.hpp"
#include "state.hpp"

namespace {

constexpr unsigned hex_max_width = 8;  // a 32-bit value

[[noreturn]] void bad_line() { fail(msg_scriptin_line, c_fname, line_no); }

void expect(const char* text) {
    std::size_t n = std::strlen(text);
    if (line_len - line_pos < n || std::memcmp(line + line_pos, text, n) != 0) bad_line();
    line_pos += static_cast<unsigned>(n);
}

int lower_hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Digits that printf's zero fill gives: a zero ahead of the width is never written.
std::uint32_t field(int (*digit)(char), std::uint32_t base, unsigned width,
                    unsigned max_width) {
    unsigned start = line_pos;
    std::uint32_t value = 0;
    for (; line_pos < line_len && digit(line[line_pos]) >= 0; ++line_pos) {
        if (line_pos - start == max_width) bad_line();
        value = value * base + static_cast<std::uint32_t>(digit(line[line_pos]));
    }
    unsigned digits = line_pos - start;
    if (digits < width || (digits > width && line[start] == '0')) bad_line();
    return value;
}

int decimal_digit(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

}  // namespace

bool read_script_line() {
    if (!next_line()) return false;
    if (line_long) bad_line();
    line_pos = 0;
    expect(script_head);
    hex_ad = field(lower_hex_digit, 16, script_hex_width, hex_max_width);
    expect(script_after_address);
    data_n = field(lower_hex_digit, 16, script_hex_width, hex_max_width);
    expect(script_after_count);
    cnv_rate = field(decimal_digit, 10, script_rate_width, script_rate_width);
    if (cnv_rate < min_cnv_rate || cnv_rate > max_cnv_rate) bad_line();
    expect(script_before_path);
    src_fname = line + line_pos;
    src_len = line_len - line_pos;
    if (src_len == 0 || src_len > max_wav_name) bad_line();
    return true;
}
