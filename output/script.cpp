#include "script.hpp"

#include <cstdio>

#include "../run/state.hpp"
#include "../text/messages.hpp"
#include "../text/report.hpp"

namespace {

void put_text(ScriptLine& line, const char* text, std::size_t limit) {
    for (; *text != '\0' && limit > 0; --limit) line.text[line.size++] = *text++;
}

// The digits of value in base, lower case, zero-filled to at least width: as
// printf's %0*x and %0*u write them.
void put_number(ScriptLine& line, std::uint32_t value, unsigned base, unsigned width) {
    char digits[32];
    unsigned n = 0;
    do {
        digits[n++] = "0123456789abcdef"[value % base];
        value /= base;
    } while (value > 0);
    for (unsigned k = n; k < width; ++k) line.text[line.size++] = '0';
    while (n > 0) line.text[line.size++] = digits[--n];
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

void put_script() {
    const ScriptLine line = script_line(hex_ad, data_n, cnv_rate, w_fname);
    // The error flag too: MinGW's writes can return success when the write under them failed.
    if (std::fwrite(line.text, 1, line.size, c_fp) != line.size || std::ferror(c_fp)) {
        fail_errno(msg_script_fprintf, c_fname);
    }
    // A lost console line is caught by the error flag at the end of the run.
    std::fwrite(line.text, 1, line.size, stdout);
}
