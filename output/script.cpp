#include "script.hpp"

#include <cstdio>

#include "../run/state.hpp"
#include "../text/messages.hpp"
#include "../text/report.hpp"

namespace {

constexpr char script_line[] = "\t\tvos_mac\t0x%06x,0x%06x,%05u\t;%s\r\n";

}  // namespace

void put_script() {
    // The error flag too: MinGW's printf returns success even when the write under it failed.
    if (std::fprintf(c_fp, script_line, hex_ad, data_n, cnv_rate, w_fname) < 0 ||
        std::ferror(c_fp)) {
        fail_errno(msg_script_fprintf, c_fname);
    }
    std::printf(script_line, hex_ad, data_n, cnv_rate, w_fname);
    // Summed in 64 bits: a data chunk declaring nearly 4 GiB must not wrap past the check.
    if (static_cast<std::uint64_t>(hex_ad) + data_n > image_capacity) fail(msg_capacity);
}
