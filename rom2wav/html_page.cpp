/*
 * Writes the page straight to the output in document order, so the order of the calls is the order
 * of the HTML. put_page opens the output, then the head, the summary, the memory map and the clip
 * table are appended, and the list of page_rest follows when there is one. The figures come from
 * the run's shared totals, image_top, page_clips and page_rest, which have to be final before
 * put_page starts.
 */
#include "html_page.hpp"

#include <algorithm>
#include <cstdio>

#include "../image/duration.hpp"
#include "../text/page_messages.hpp"
#include "../text/page_texts.hpp"
#include "../safe_output/output_file.hpp"
#include "clip.hpp"
#include "page_name.hpp"
#include "page_rest.hpp"
#include "page_style.hpp"
#include "page_stream.hpp"
#include "state.hpp"
#include "total_time.hpp"

namespace rom2wav {

namespace {

constexpr unsigned map_width = 1000;   // the memory map's drawing units across
constexpr unsigned map_bar = 40;       // the bar's height in them
constexpr unsigned map_height = 56;    // room below the bar for the axis
constexpr unsigned map_label_min = 8;  // a segment this wide or more gets its number
constexpr unsigned map_zoom = 4;       // an image below a quarter of the bar is drawn again
constexpr std::uint32_t chromium_min_rate = 3000;

// Whole division and remainder keep the value exact, and %03u keeps the zeros: 61005 ms is written
// as 61.005.
void decimal_seconds(std::uint64_t ms) {
    put_page_format("%llu.%03u", static_cast<unsigned long long>(ms / 1000),
                    static_cast<unsigned>(ms % 1000));
}

void seconds(std::uint64_t ms) {
    decimal_seconds(ms);
    put_page_text(page_seconds);
}

void head() {
    put_page_text("<!DOCTYPE html>\n<html lang=\"");
    put_page_text(page_lang);
    put_page_text("\">\n<head>\n<meta charset=\"utf-8\">\n");
    // A policy in a meta element governs what comes after it, so it stands before the style and
    // the body.
    put_page_text("<meta http-equiv=\"Content-Security-Policy\" content=\"");
    put_page_text(page_policy);
    put_page_text("\">\n<title>");
    put_page_text(page_title);
    // A title element holds plain text, so the path goes in without breaks; the heading below can
    // wrap and allows them at separators.
    put_page_path(hexin_fname, names::NameBreaks::none);
    put_page_text("</title>\n<style>");
    put_page_text(page_style);
    put_page_text("</style>\n</head>\n<body>\n<h1>");
    put_page_text(page_title);
    put_page_path(hexin_fname, names::NameBreaks::at_separators);
    put_page_text("</h1>\n");
}

// Leaves the data cell open: the caller writes the value and then calls row_end to close cell and
// row.
void summary_row(const char* label) {
    put_page_text("<tr><th>");
    put_page_text(label);
    put_page_text("</th><td>");
}

void row_end() { put_page_text("</td></tr>\n"); }

// The image's size as wav2rom counts it and its share as romplan shows it; the
// HEX file's data, padded to its last record, apart.
void summary() {
    put_page_text("<table class=\"summary\">\n");
    summary_row(page_hex);
    put_page_path(hexin_fname, names::NameBreaks::at_separators);
    row_end();
    summary_row(page_script);
    put_page_path(scriptin_fname, names::NameBreaks::at_separators);
    row_end();
    summary_row(page_bits);
    put_page_format("%u", static_cast<unsigned>(image_bits));
    row_end();
    summary_row(page_count);
    put_page_format("%u", clip_count);
    row_end();
    summary_row(page_total);
    seconds(total_ms());
    row_end();
    summary_row(page_bytes);
    put_page_format("%llu", static_cast<unsigned long long>(total_bytes));
    put_page_text(page_byte_unit);
    row_end();
    summary_row(page_share);
    // The share counts tenths of a percent, so 123 is written as 12.3%.
    std::uint64_t share = rules::capacity_share_tenths(total_bytes);
    put_page_format("%u.%u%%", static_cast<unsigned>(share / 10), static_cast<unsigned>(share % 10));
    row_end();
    summary_row(page_padded);
    put_page_format("%u", image_top);
    put_page_text(page_byte_unit);
    row_end();
    put_page_text("</table>\n");
}

void clip_title(const PageClip& clip) {
    put_page_format("<title>%03u ", clip.number);
    put_script_name(clip.name, names::NameBreaks::none);
    put_page_format(" 0x%06x %llu", clip.address, static_cast<unsigned long long>(clip.bytes));
    put_page_text(page_byte_unit);
    put_page_text("</title>");
}

// The bar in image bytes: x and width are each clip's address and size exactly.
void map_bar_content(std::uint64_t range) {
    // This inner drawing is one unit high and range units wide, and with no aspect ratio kept it
    // is stretched over the whole bar. Byte positions can therefore be written as they are,
    // without rounding to drawing units.
    put_page_format(
        "<svg x=\"0\" y=\"0\" width=\"%u\" height=\"%u\" viewBox=\"0 0 %llu 1\" "
        "preserveAspectRatio=\"none\">\n",
        map_width, map_bar, static_cast<unsigned long long>(range));
    // Later shapes cover earlier ones: free space first over the whole range, then padding up to
    // image_top, then the clips. What stays visible of the padding is the part of the image no
    // segment covers.
    put_page_format("<rect class=\"free\" x=\"0\" y=\"0\" width=\"%llu\" height=\"1\"/>\n",
                    static_cast<unsigned long long>(range));
    put_page_format("<rect class=\"pad\" x=\"0\" y=\"0\" width=\"%u\" height=\"1\"/>\n", image_top);
    for (std::size_t k = 0; k < page_clips.size(); ++k) {
        const PageClip& clip = page_clips[k];
        put_page_format(
            "<rect class=\"seg%s\" data-clip=\"%u\" x=\"%u\" y=\"0\" width=\"%llu\" height=\"1\">",
            k % 2 ? " odd" : "", clip.number, clip.address,
            static_cast<unsigned long long>(clip.bytes));
        clip_title(clip);
        put_page_text("</rect>\n");
    }
    if (!page_rest.empty()) put_rest_segment();
    put_page_format("<rect class=\"edge\" x=\"0\" y=\"0\" width=\"%llu\" height=\"1\"/>\n</svg>\n",
                    static_cast<unsigned long long>(range));
}

// Labels stand outside the stretched inner drawing, which would distort their digits, so byte
// positions are converted to drawing units here.
void map_labels(std::uint64_t range) {
    for (const PageClip& clip : page_clips) {
        // With a range of 65536, a clip of 600 bytes is 9.2 units wide and gets its number; one of
        // 500 bytes is 7.6 wide and is skipped.
        double width = static_cast<double>(clip.bytes) * map_width / static_cast<double>(range);
        if (width < map_label_min) continue;
        // The same 600-byte clip at address 1000 has its middle at byte 1300, which is 19.8 units.
        // Dividing by 2.0 keeps the half byte of an odd size.
        double middle = (clip.address + clip.bytes / 2.0) * map_width / static_cast<double>(range);
        put_page_format("<text class=\"label\" x=\"%.1f\" y=\"%u\">%u</text>\n", middle,
                        map_bar / 2 + 4, clip.number);
    }
    put_page_format("<text class=\"axis\" x=\"0\" y=\"%u\">0x000000</text>\n", map_height - 2);
    put_page_format("<text class=\"axis end\" x=\"%u\" y=\"%u\">0x%06llx</text>\n", map_width,
                    map_height - 2, static_cast<unsigned long long>(range));
}

// range has to be above zero, as it is the width of the bar's view box and the divisor for the
// labels.
void map(std::uint64_t range) {
    put_page_format("<svg class=\"map\" viewBox=\"0 0 %u %u\" role=\"img\">\n", map_width,
                    map_height);
    map_bar_content(range);
    map_labels(range);
    put_page_text("</svg>\n");
}

// The capacity, or the whole image where a 16-bit one passes it; an image that
// fills little of it is shown again across the full width, where its clips show.
void memory_map() {
    std::uint64_t range = std::max<std::uint64_t>(rules::image_capacity, image_top);
    put_page_format("<h2>%s</h2>\n", page_map);
    map(range);
    // An empty image would give a range of zero, so it is not drawn again. With a range of
    // 0x100000, an image of up to 0x40000 bytes is.
    if (image_top > 0 && image_top <= range / map_zoom) {
        put_page_format("<p>%s0x000000%s0x%06x</p>\n", page_zoom, page_to, image_top);
        map(image_top);
    }
    put_page_text("<p><span class=\"key seg\"></span><span class=\"key seg odd\"></span>");
    put_page_text(page_key_clip);
    put_page_text("<span class=\"key pad\"></span>");
    put_page_text(page_key_pad);
    put_page_text("<span class=\"key free\"></span>");
    put_page_text(page_key_free);
    put_page_text("</p>\n");
    if (!page_rest.empty()) put_rest_map_note();
}

// Used for the column and for its cells, so the two agree. A clip without samples is ruled out
// before its low and high are looked at.
bool shows_level(const PageClip& clip) {
    return clip.samples > 0 && below_full_scale(clip.low, clip.high);
}

// The level column stands only where one of the clips needs it.
bool level_column() { return std::any_of(page_clips.begin(), page_clips.end(), shows_level); }

// with_level has to be the value clip_row gets too, or heads and cells would not line up. The
// table and its body stay open for put_page to close.
void table_head(bool with_level) {
    put_page_format("<h2>%s</h2>\n", page_clip_list);
    if (with_level) put_page_format("<p>%s</p>\n", page_level_note);
    put_page_text("<table class=\"clips\">\n<thead><tr>");
    for (const char* h : {page_head_number, page_head_name, page_head_address, page_head_samples,
                          page_head_rate, page_head_time}) {
        put_page_format("<th>%s</th>", h);
    }
    if (with_level) put_page_format("<th>%s</th>", page_head_level);
    put_page_format("<th>%s</th></tr></thead>\n<tbody>\n", page_head_media);
}

// Column x's stroke runs from its largest sample's row to below its smallest's,
// centred on x by the view box.
void wave_strokes(const PageClip& clip) {
    put_page_text("<path class=\"w\" d=\"");
    for (std::size_t x = 0; x < clip.wave.size(); ++x) {
        // The added 1 gives a flat column a stroke of one row: top and bottom both 3 at column 5
        // give M5 3V4.
        put_page_format("M%zu %uV%u", x, clip.wave[x].top, clip.wave[x].bottom + 1u);
    }
    put_page_text("\"/>");
}

// One bar along the edge for each stretch of columns that hold part of a run there.
void run_bars(const PageClip& clip, std::uint8_t flag, unsigned y) {
    const std::vector<WaveColumn>& wave = clip.wave;
    for (std::size_t x = 0; x < wave.size();) {
        if (!(wave[x].runs & flag)) {
            ++x;
            continue;
        }
        // Column x has the flag, so end moves at least one past it and end - 1 is the last column
        // of the stretch. Flags on columns 4 to 6 at y 1 give M4 1H6.
        std::size_t end = x;
        while (end < wave.size() && (wave[end].runs & flag)) ++end;
        put_page_format("M%zu %uH%zu", x, y, end - 1);
        x = end;
    }
}

void waveform(const PageClip& clip) {
    // Starting the view box at -0.5 puts a stroke one unit wide at column 0 wholly inside it; 200
    // columns span -0.5 to 199.5.
    put_page_format("<svg class=\"wave\" viewBox=\"-0.5 0 %zu %u\" preserveAspectRatio=\"none\">",
                    clip.wave.size(), wave_rows);
    wave_strokes(clip);
    if (clip.runs > 0) {
        put_page_text("<path class=\"r\" d=\"");
        run_bars(clip, wave_run_high, 1);
        run_bars(clip, wave_run_low, wave_rows - 1);
        put_page_text("\"/>");
    }
    put_page_text("</svg>");
}

void level(const PageClip& clip) {
    if (!shows_level(clip)) return;
    if (clip.low == clip.high) {
        put_page_format("<span class=\"quiet\">%s</span>", page_silent);
        return;
    }
    put_page_format("%u%%", level_percent(clip.low, clip.high));
}

void player(const PageClip& clip) {
    // With preload none a browser need not fetch a WAV file until it is played, which matters on a
    // page with many players.
    put_page_text("<audio controls preload=\"none\" src=\"");
    // Characters such as # or ? in a file name would otherwise end the path part of the address.
    put_page_percent_encoded(clip.file);
    put_page_text("\"></audio>");
    if (clip.rate < chromium_min_rate) {
        put_page_format("<span class=\"note\">%s</span>", page_low_rate);
    }
}

void clip_row(const PageClip& clip, bool with_level) {
    put_page_format(
        "<tr data-clip=\"%u\" data-address=\"%u\" data-bytes=\"%llu\" data-samples=\"%u\" "
        "data-rate=\"%u\" data-runs=\"%u\">",
        clip.number, clip.address, static_cast<unsigned long long>(clip.bytes), clip.samples,
        clip.rate, clip.runs);
    put_page_format("<td class=\"n\">%03u</td><td class=\"name\">", clip.number);
    put_script_name(clip.name, names::NameBreaks::at_separators);
    put_page_format(
        "</td><td>0x%06x</td><td class=\"n\">%u</td><td class=\"n\">%u</td><td class=\"n\">",
        clip.address, clip.samples, clip.rate);
    decimal_seconds(rules::rounded_ms(clip.samples, clip.rate));  // the unit stands in the header
    if (with_level) {
        put_page_text("</td><td class=\"n\">");
        level(clip);
    }
    put_page_text("</td><td class=\"media\">");
    waveform(clip);
    player(clip);
    if (clip.runs > 0) {
        put_page_format("<span class=\"runs\">%s%u%s</span>", page_runs, clip.runs, page_runs_unit);
    }
    put_page_text("</td></tr>\n");
}

const safe_output::OutputTexts page_out_texts = {&msg_pageout_fopen, &msg_pageout_fwrite, &msg_pageout_close,
                                    &msg_pageout_rename};

}  // namespace

// Written as it is made: a name that cannot be decoded is reported against the page.
void put_page() {
    safe_output::name_output("index.html");
    safe_output::open_output(page_out_texts);
    head();
    summary();
    memory_map();
    bool with_level = level_column();
    table_head(with_level);
    for (const PageClip& clip : page_clips) clip_row(clip, with_level);
    put_page_text("</tbody>\n</table>\n");
    if (!page_rest.empty()) put_rest_list();
    put_page_text("</body>\n</html>\n");
    // Page text still held in the stream has to reach the output before it is committed.
    flush_page();
    safe_output::commit_output();
}

}  // namespace rom2wav
