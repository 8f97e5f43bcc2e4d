#include "script_reader.hpp"

#include "../image/script_line.hpp"
#include "../shell/failure.hpp"
#include "../text/rom2wav_messages.hpp"
#include "line_reader.hpp"
#include "state.hpp"

using shell::fail;
using shell::fail_errno;

static_assert(script_longest_line <= hex_max_line, "the line buffer holds the longest script line");

// Read twice, the layout check first, rather than held: a script may have
// 100,000 lines, and a second reading costs little. A line too long to be one is
// as wrong as any other line wav2rom never writes.
void start_script() {
    if (std::fseek(scriptin_fp, 0, SEEK_SET) != 0) fail_errno(msg_scriptin_fseek, scriptin_fname);
    start_lines(scriptin_fp, scriptin_fname, msg_scriptin_fread, script_longest_line, msg_scriptin_line);
}

bool read_script_line() {
    if (!next_line()) return false;
    ScriptFields fields;
    if (!parse_script_line(line, line_len, fields)) fail(msg_scriptin_line, scriptin_fname, line_no);
    clip_at = fields.address;
    clip_samples = fields.samples;
    clip_rate = fields.rate;
    src_fname = fields.path;
    src_len = static_cast<unsigned>(fields.path_len);
    return true;
}
