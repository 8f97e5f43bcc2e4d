#include "script.hpp"

#include <cstdio>

#include "../run/state.hpp"
#include "../text/messages.hpp"
#include "../text/report.hpp"

namespace {

// The digits of value in base, lower case, zero-filled to at least width: as
// printf's %0*x and %0*u write them.
std::string zero_filled(std::uint32_t value, unsigned base, unsigned width) {
    std::string digits;
    do {
        digits.insert(digits.begin(), "0123456789abcdef"[value % base]);
        value /= base;
    } while (value > 0);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

}  // namespace

std::string script_line(std::uint32_t address, std::uint32_t samples, std::uint32_t rate,
                        const char* wav_name) {
    return script_head + zero_filled(address, 16, script_hex_width) + script_after_address +
           zero_filled(samples, 16, script_hex_width) + script_after_count +
           zero_filled(rate, 10, script_rate_width) + script_before_path + wav_name +
           script_line_end;
}

void put_script() {
    const std::string line = script_line(hex_ad, data_n, cnv_rate, w_fname);
    // The error flag too: MinGW's writes can return success when the write under them failed.
    if (std::fwrite(line.data(), 1, line.size(), c_fp) != line.size() || std::ferror(c_fp)) {
        fail_errno(msg_script_fprintf, c_fname);
    }
    // A lost console line is caught by the error flag at the end of the run.
    std::fwrite(line.data(), 1, line.size(), stdout);
}
