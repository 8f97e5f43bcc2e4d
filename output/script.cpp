#include "script.hpp"

#include <cstdio>

#include "../image/script_line.hpp"
#include "../run/state.hpp"
#include "../text/report.hpp"

void put_script() {
    const ScriptLine line = script_line(hex_ad, data_n, cnv_rate, w_fname);
    // The error flag too: MinGW's writes can return success when the write under them failed.
    if (std::fwrite(line.text, 1, line.size, c_fp) != line.size || std::ferror(c_fp)) {
        fail_errno(c_write_msg, c_fname);
    }
    // A lost console line is caught by the error flag at the end of the run.
    std::fwrite(line.text, 1, line.size, stdout);
}
