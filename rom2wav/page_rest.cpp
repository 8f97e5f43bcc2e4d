/*
 * Shows the clips beyond the first page_full_clips in short form: one map segment for the lot, a
 * note, and a list in fixed columns. Positions and sizes are worked out from page_clips and
 * page_rest, while the names come from reading the script a further time, so its stream must still
 * be open. The page calls in here just when page_rest has entries.
 */
#include "page_rest.hpp"

#include <cstdio>

#include "../image/duration.hpp"
#include "../image/widths.hpp"
#include "../shell/failure.hpp"
#include "../text/page_texts.hpp"
#include "../text/rom2wav_messages.hpp"
#include "clip.hpp"
#include "layout.hpp"
#include "page_name.hpp"
#include "page_stream.hpp"
#include "script_reader.hpp"
#include "state.hpp"
#include "total_time.hpp"

namespace rom2wav {

using shell::fail;

namespace {

unsigned first_number() { return page_full_clips + 1; }

unsigned last_number() { return page_full_clips + static_cast<unsigned>(page_rest.size()); }

// They follow the last whole clip back to back.
std::uint32_t first_address() {
    // page_clips must not be empty. A last clip at 0x100 with 0x40 bytes gives 0x140.
    const PageClip& last = page_clips.back();
    return static_cast<std::uint32_t>(last.address + last.bytes);
}

std::uint64_t rest_bytes() {
    std::uint64_t bytes = 0;
    for (const PageRest& clip : page_rest) bytes += rules::clip_bytes(clip.samples, image_bits);
    return bytes;
}

void put_count_text(const char* format) {
    put_page_format(format, first_number(), last_number(), static_cast<unsigned>(page_rest.size()));
}

// The names were not kept: the script is read once more for them. It may have
// changed since, so each line must give the clip as the second reading did.
void take_rest_line(const PageRest& clip) {
    // The script ended early, so the line reported is the one after the last line read.
    if (!read_script_line()) fail(msg_scriptin_layout, scriptin_fname, line_no + 1);
    // check_clip compares the line with clip_next and moves clip_next on to the clip's end, so it
    // has to run once for each line, in order.
    check_clip();
    if (clip_samples != clip.samples || clip_rate != clip.rate) {
        fail(msg_scriptin_layout, scriptin_fname, line_no);
    }
}

// Fields padded so that the lines stand in columns in the browser's fixed-width font.
void rest_line(const PageRest& clip) {
    std::uint64_t ms = rules::rounded_ms(clip.samples, clip.rate);
    char time[32];
    std::snprintf(time, sizeof time, "%llu.%03u", static_cast<unsigned long long>(ms / 1000),
                  static_cast<unsigned>(ms % 1000));
    // The dash stands for a clip without samples or one at full scale, and keeps the column
    // filled.
    char level[8] = "-";
    if (clip.samples > 0 && below_full_scale(clip.low, clip.high)) {
        std::snprintf(level, sizeof level, "%u%%", level_percent(clip.low, clip.high));
    }
    put_page_format("%7u  0x%06x  %9u  %6u  %10s  %4s  %6u  ", line_no, clip_at, clip.samples,
                    clip.rate, time, level, clip.runs);
    put_script_name(std::string(src_fname, src_len), names::NameBreaks::at_separators);
    put_page_text("\n");
}

}  // namespace

void put_rest_segment() {
    std::uint32_t address = first_address();
    auto bytes = static_cast<unsigned long long>(rest_bytes());
    // The class follows on from the last whole clip: after 3 clips the next index is 3, which is
    // odd.
    put_page_format(
        "<rect class=\"seg%s rest\" data-first=\"%u\" data-last=\"%u\" x=\"%u\" y=\"0\" "
        "width=\"%llu\" height=\"1\"><title>%u%s%u 0x%06x %llu",
        page_clips.size() % 2 ? " odd" : "", first_number(), last_number(), address, bytes,
        first_number(), page_to, last_number(), address, bytes);
    put_page_text(page_byte_unit);
    put_page_text("</title></rect>\n");
}

void put_rest_map_note() {
    put_page_text("<p>");
    put_page_format(page_rest_map, page_full_clips, first_number(), last_number(),
                    static_cast<unsigned>(page_rest.size()));
    put_page_text("</p>\n");
}

void put_rest_list() {
    put_page_text("<h2>");
    put_count_text(page_rest_list_head);
    put_page_text("</h2>\n<p>");
    put_count_text(page_rest_list);
    put_page_text("</p>\n<pre class=\"rest\">");
    start_script();
    // These lines are read just to get past them, without check_clip, so clip_next has to be set
    // afterwards to where the rest begins.
    for (unsigned k = 0; k < page_full_clips; ++k) {
        if (!read_script_line()) fail(msg_scriptin_layout, scriptin_fname, line_no + 1);
    }
    clip_next = first_address();
    for (const PageRest& clip : page_rest) {
        take_rest_line(clip);
        rest_line(clip);
    }
    put_page_text("</pre>\n");
}

}  // namespace rom2wav
