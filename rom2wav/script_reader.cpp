#include "script_reader.hpp"

#include "../image/script_line.hpp"
#include "../shell/failure.hpp"
#include "../text/rom2wav_messages.hpp"
#include "line_reader.hpp"
#include "state.hpp"

namespace rom2wav {

using shell::fail;
using shell::fail_errno;

static_assert(rules::script_longest_line <= hex_max_line, "the line buffer holds the longest script line");

// Read twice, the layout check first, rather than held: a script may have
// 100,000 lines, and a second reading costs little. A line too long to be one is
// as wrong as any other line wav2rom never writes.
void start_script() {
    if (std::fseek(scriptin_fp, 0, SEEK_SET) != 0) fail_errno(msg_scriptin_fseek, scriptin_fname);
    start_lines(scriptin_fp, scriptin_fname, msg_scriptin_fread, rules::script_longest_line, msg_scriptin_line);
}

bool read_script_line() {
    if (!next_line()) return false;
    rules::ScriptFields fields;
    if (!rules::parse_script_line(line, line_len, fields)) fail(msg_scriptin_line, scriptin_fname, line_no);
    clip_at = fields.address;
    clip_samples = fields.samples;
    clip_rate = fields.rate;
    src_fname = fields.path;
    src_len = static_cast<unsigned>(fields.path_len);
    return true;
}

}  // namespace rom2wav
