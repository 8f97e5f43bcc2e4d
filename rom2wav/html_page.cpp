#include "html_page.hpp"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "../image/duration.hpp"
#include "../text/page_messages.hpp"
#include "../text/page_texts.hpp"
#include "../text/report.hpp"
#include "cp932_text.hpp"
#include "../safe_output/output_file.hpp"
#include "state.hpp"
#include "total_time.hpp"

namespace {

constexpr unsigned map_width = 1000;   // the memory map's drawing units across
constexpr unsigned map_bar = 40;       // the bar's height in them
constexpr unsigned map_height = 56;    // room below the bar for the axis
constexpr unsigned map_label_min = 8;  // a segment this wide or more gets its number
constexpr unsigned map_zoom = 4;       // an image below a quarter of the bar is drawn again
constexpr std::uint32_t chromium_min_rate = 3000;

// Numbers and fixed texts only: every text from outside goes through escape().
void add(const char* format, ...) {
    char piece[256];
    std::va_list args;
    va_start(args, format);
    int n = std::vsnprintf(piece, sizeof piece, format, args);
    va_end(args);
    if (n < 0 || n >= static_cast<int>(sizeof piece)) fail_errno(msg_pageout_fwrite, out_fname);
    page_html.append(piece, static_cast<std::size_t>(n));
}

// A control character shows as its picture (U+2400 on), never as itself.
void escape(const std::string& utf8) {
    for (char c : utf8) {
        auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) {
            unsigned picture = b == 0x7F ? 0x2421 : 0x2400 + b;
            add("&#x%X;", picture);
        } else if (c == '&') {
            page_html += "&amp;";
        } else if (c == '<') {
            page_html += "&lt;";
        } else if (c == '>') {
            page_html += "&gt;";
        } else if (c == '"') {
            page_html += "&quot;";
        } else if (c == '\'') {
            page_html += "&#39;";
        } else {
            page_html += c;
        }
    }
}

void escape_cp932(const std::string& bytes) { escape(cp932_to_utf8(bytes)); }

// Byte for byte, so that the link names the very file whatever its name holds.
void percent_encoded(const std::string& name) {
    for (char c : name) {
        auto b = static_cast<unsigned char>(c);
        bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                     b == '-' || b == '.' || b == '_' || b == '~';
        if (plain) {
            page_html += c;
        } else {
            add("%%%02X", b);
        }
    }
}

void seconds(std::uint64_t ms) {
    add("%llu.%03u", static_cast<unsigned long long>(ms / 1000), static_cast<unsigned>(ms % 1000));
    page_html += page_seconds;
}

void head() {
    page_html += "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n";
    page_html += "<meta http-equiv=\"Content-Security-Policy\" content=\"";
    page_html += page_policy;
    page_html += "\">\n<title>";
    page_html += page_title;
    escape_cp932(o_fname);
    page_html += "</title>\n<style>";
    page_html += page_style;
    page_html += "</style>\n</head>\n<body>\n<h1>";
    page_html += page_title;
    escape_cp932(o_fname);
    page_html += "</h1>\n";
}

void summary_row(const char* label) {
    page_html += "<tr><th>";
    page_html += label;
    page_html += "</th><td>";
}

void row_end() { page_html += "</td></tr>\n"; }

void summary() {
    page_html += "<table class=\"summary\">\n";
    summary_row(page_hex);
    escape_cp932(o_fname);
    row_end();
    summary_row(page_script);
    escape_cp932(c_fname);
    row_end();
    summary_row(page_bits);
    add("%u", static_cast<unsigned>(cnv_bits));
    row_end();
    summary_row(page_count);
    add("%u", clip_count);
    row_end();
    summary_row(page_total);
    seconds(total_ms());
    row_end();
    summary_row(page_bytes);
    add("%u", hex_top);
    page_html += page_byte_unit;
    row_end();
    summary_row(page_share);
    add("%.2f%%", 100.0 * hex_top / static_cast<double>(image_capacity));
    row_end();
    page_html += "</table>\n";
}

void clip_title(const PageClip& clip) {
    add("<title>%03u ", clip.number);
    escape_cp932(clip.name);
    add(" 0x%06x %llu", clip.address, static_cast<unsigned long long>(clip.bytes));
    page_html += page_byte_unit;
    page_html += "</title>";
}

// The bar in image bytes: x and width are each clip's address and size exactly.
void map_bar_content(std::uint64_t range) {
    add("<svg x=\"0\" y=\"0\" width=\"%u\" height=\"%u\" viewBox=\"0 0 %llu 1\" "
        "preserveAspectRatio=\"none\">\n",
        map_width, map_bar, static_cast<unsigned long long>(range));
    add("<rect class=\"free\" x=\"0\" y=\"0\" width=\"%llu\" height=\"1\"/>\n",
        static_cast<unsigned long long>(range));
    add("<rect class=\"pad\" x=\"0\" y=\"0\" width=\"%u\" height=\"1\"/>\n", hex_top);
    for (std::size_t k = 0; k < page_clips.size(); ++k) {
        const PageClip& clip = page_clips[k];
        add("<rect class=\"seg%s\" data-clip=\"%u\" x=\"%u\" y=\"0\" width=\"%llu\" height=\"1\">",
            k % 2 ? " odd" : "", clip.number, clip.address,
            static_cast<unsigned long long>(clip.bytes));
        clip_title(clip);
        page_html += "</rect>\n";
    }
    add("<rect class=\"edge\" x=\"0\" y=\"0\" width=\"%llu\" height=\"1\"/>\n</svg>\n",
        static_cast<unsigned long long>(range));
}

void map_labels(std::uint64_t range) {
    for (const PageClip& clip : page_clips) {
        double width = static_cast<double>(clip.bytes) * map_width / static_cast<double>(range);
        if (width < map_label_min) continue;
        double middle = (clip.address + clip.bytes / 2.0) * map_width / static_cast<double>(range);
        add("<text class=\"label\" x=\"%.1f\" y=\"%u\">%u</text>\n", middle, map_bar / 2 + 4,
            clip.number);
    }
    add("<text class=\"axis\" x=\"0\" y=\"%u\">0x000000</text>\n", map_height - 2);
    add("<text class=\"axis end\" x=\"%u\" y=\"%u\">0x%06llx</text>\n", map_width, map_height - 2,
        static_cast<unsigned long long>(range));
}

void map(std::uint64_t range) {
    add("<svg class=\"map\" viewBox=\"0 0 %u %u\" role=\"img\">\n", map_width, map_height);
    map_bar_content(range);
    map_labels(range);
    page_html += "</svg>\n";
}

// The capacity, or the whole image where a 16-bit one passes it; an image that
// fills little of it is shown again across the full width, where its clips show.
void memory_map() {
    std::uint64_t range = std::max<std::uint64_t>(image_capacity, hex_top);
    add("<h2>%s</h2>\n", page_map);
    map(range);
    if (hex_top > 0 && hex_top <= range / map_zoom) {
        add("<p>%s0x000000%s0x%06x</p>\n", page_zoom, page_to, hex_top);
        map(hex_top);
    }
    page_html += "<p><span class=\"key seg\"></span>";
    page_html += page_key_clip;
    page_html += "<span class=\"key pad\"></span>";
    page_html += page_key_pad;
    page_html += "<span class=\"key free\"></span>";
    page_html += page_key_free;
    page_html += "</p>\n";
}

void table_head() {
    add("<h2>%s</h2>\n<table class=\"clips\">\n<thead><tr>", page_clip_list);
    for (const char* h : {page_head_number, page_head_name, page_head_address, page_head_samples,
                          page_head_rate, page_head_time, page_head_level, page_head_wave,
                          page_head_play}) {
        add("<th>%s</th>", h);
    }
    page_html += "</tr></thead>\n<tbody>\n";
}

// Column x's stroke runs from its largest sample's row to below its smallest's,
// centred on x by the view box.
void wave_strokes(const PageClip& clip) {
    page_html += "<path class=\"w\" d=\"";
    for (std::size_t x = 0; x < clip.wave.size(); ++x) {
        add("M%zu %uV%u", x, clip.wave[x].top, clip.wave[x].bottom + 1u);
    }
    page_html += "\"/>";
}

// One bar along the edge for each stretch of columns that hold part of a run there.
void run_bars(const PageClip& clip, std::uint8_t flag, unsigned y) {
    const std::vector<WaveColumn>& wave = clip.wave;
    for (std::size_t x = 0; x < wave.size();) {
        if (!(wave[x].runs & flag)) {
            ++x;
            continue;
        }
        std::size_t end = x;
        while (end < wave.size() && (wave[end].runs & flag)) ++end;
        add("M%zu %uH%zu", x, y, end - 1);
        x = end;
    }
}

void waveform(const PageClip& clip) {
    add("<svg class=\"wave\" viewBox=\"-0.5 0 %zu %u\" preserveAspectRatio=\"none\">",
        clip.wave.size(), wave_rows);
    wave_strokes(clip);
    if (clip.runs > 0) {
        page_html += "<path class=\"r\" d=\"";
        run_bars(clip, wave_run_high, 1);
        run_bars(clip, wave_run_low, wave_rows - 1);
        page_html += "\"/>";
    }
    page_html += "</svg>";
}

void level(const PageClip& clip) {
    if (clip.samples == 0) return;
    if (clip.low == clip.high) {
        add("<span class=\"quiet\">%s</span>", page_silent);
        return;
    }
    // Full scale at the image's width, whose dropped low bits are zero in every sample.
    unsigned full = static_cast<std::uint16_t>(0xFFFFu << (16 - cnv_bits));
    add("%u%%", static_cast<unsigned>(((clip.high - clip.low) * 100u + full / 2) / full));
}

void player(const PageClip& clip) {
    page_html += "<audio controls preload=\"none\" src=\"";
    percent_encoded(clip.file);
    page_html += "\"></audio>";
    if (clip.rate < chromium_min_rate) add("<span class=\"note\">%s</span>", page_low_rate);
}

void clip_row(const PageClip& clip) {
    add("<tr data-clip=\"%u\" data-address=\"%u\" data-bytes=\"%llu\" data-samples=\"%u\" "
        "data-rate=\"%u\" data-runs=\"%u\">",
        clip.number, clip.address, static_cast<unsigned long long>(clip.bytes), clip.samples,
        clip.rate, clip.runs);
    add("<td class=\"n\">%03u</td><td class=\"name\">", clip.number);
    escape_cp932(clip.name);
    add("</td><td>0x%06x</td><td class=\"n\">%u</td><td class=\"n\">%u</td><td class=\"n\">",
        clip.address, clip.samples, clip.rate);
    seconds(rounded_ms(clip.samples, clip.rate));
    page_html += "</td><td class=\"n\">";
    level(clip);
    page_html += "</td><td>";
    waveform(clip);
    if (clip.runs > 0) add("<span class=\"runs\">%s%u%s</span>", page_runs, clip.runs, page_runs_unit);
    page_html += "</td><td>";
    player(clip);
    page_html += "</td></tr>\n";
}

const OutputTexts page_out_texts = {msg_pageout_fopen, msg_pageout_fwrite, msg_pageout_close,
                                    msg_pageout_rename};

}  // namespace

void put_page() {
    page_html.clear();
    name_output("index.html");  // first: a name that cannot be decoded is reported against it
    head();
    summary();
    memory_map();
    table_head();
    for (const PageClip& clip : page_clips) clip_row(clip);
    page_html += "</tbody>\n</table>\n</body>\n</html>\n";
    open_output(page_out_texts);
    write_output(page_html.data(), page_html.size());
    commit_output();
}
