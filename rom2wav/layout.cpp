#include "layout.hpp"

#include "../shell/failure.hpp"
#include "../text/rom2wav_messages.hpp"
#include "clip.hpp"
#include "console_name.hpp"
#include "script_reader.hpp"
#include "state.hpp"

namespace rom2wav {

using shell::fail;

namespace {

// What keeps the current line's clip from starting at next at the width; null
// when nothing does, and next moves to its end. A clip of a width whose samples
// pair up is always even: the converter drops an odd last sample.
const char* misfit(const rules::ImageWidth& width, std::uint64_t& next) {
    if (clip_samples % width.samples != 0) return msg_scriptin_odd;
    if (clip_at != next) return msg_scriptin_layout;
    if (clip_at + rules::clip_bytes(clip_samples, width.bits) > image_top) return msg_scriptin_beyond;
    next = clip_at + rules::clip_bytes(clip_samples, width.bits);
    return nullptr;
}

void fit_line(unsigned k) {
    if (lay_line[k] != 0) return;
    lay_fault[k] = misfit(rules::image_widths[k], lay_next[k]);
    if (lay_fault[k]) lay_line[k] = line_no;
}

// The image ends in its last clip and the padding of that clip's record. An
// empty script fails here at its first line, where a clip was due.
void fit_end(unsigned k) {
    if (lay_line[k] != 0) return;
    for (std::uint32_t a = static_cast<std::uint32_t>(lay_next[k]); a < image_top; ++a) {
        if (image_buf[a] != rules::hex_pad) {
            lay_fault[k] = msg_scriptin_layout;
            lay_line[k] = line_no > 0 ? line_no : 1;
            return;
        }
    }
}

// The odd count's message names the width whose samples pair up.
[[noreturn]] void fail_misfit(const char* fault, unsigned line) {
    if (fault == msg_scriptin_odd) fail(fault, unsigned{image_bits}, scriptin_fname, line);
    fail(fault, scriptin_fname, line);
}

unsigned width_index(std::uint16_t bits) { return static_cast<unsigned>(&rules::width_of(bits) - rules::image_widths); }

}  // namespace

void check_layout() {
    start_script();
    while (read_script_line()) {
        names::feed_name(script_names, src_fname, src_len);
        for (unsigned k = 0; k < rules::image_width_count; ++k) fit_line(k);
    }
    for (unsigned k = 0; k < rules::image_width_count; ++k) fit_end(k);
    unsigned given = width_index(image_bits);
    if (lay_line[given] == 0) return;
    unsigned fits = 0, other = 0;
    for (unsigned k = 0; k < rules::image_width_count; ++k) {
        if (lay_line[k] == 0) {
            ++fits;
            other = rules::image_widths[k].bits;
        }
    }
    if (fits == 1) fail(msg_scriptin_width, unsigned{image_bits}, other, scriptin_fname, lay_line[given]);
    fail_misfit(lay_fault[given], lay_line[given]);
}

void check_clip() {
    const char* fault = misfit(rules::width_of(image_bits), clip_next);
    if (fault) fail_misfit(fault, line_no);
}

}  // namespace rom2wav
