#include "script.hpp"

#include <cstdio>

#include "../image/script_line.hpp"
#include "../shell/failure.hpp"
#include "../state/state.hpp"
#include "../text/messages.hpp"
#include "console_names.hpp"

using shell::fail_errno;

void put_script() {
    c_line = rules::script_line(hex_ad, data_n, cnv_rate, w_fname);
    if (!c_fp) return;
    // The error flag too: MinGW's writes can return success when the write under them failed.
    if (std::fwrite(c_line.text, 1, c_line.size, c_fp) != c_line.size || std::ferror(c_fp)) {
        fail_errno(*c_write_msg, c_fname);
    }
    put_console_script_line(c_line, w_fname);
}
