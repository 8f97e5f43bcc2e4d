#include "waveform.hpp"

#include <algorithm>

#include "../image/bytes.hpp"
#include "../image/scale.hpp"
#include "../image/widths.hpp"
#include "clip.hpp"
#include "../safe_output/state.hpp"
#include "state.hpp"

namespace rom2wav {

namespace {

constexpr std::uint32_t touch_block = 64;   // samples looked over at once for one at an extreme

// Column c holds the samples j with c <= j * columns / samples < c + 1: every
// column at least one sample, since there are never more columns than samples.
std::uint32_t column_start(std::uint64_t c, const PageClip& clip) {
    std::uint64_t columns = clip.wave.size();
    return static_cast<std::uint32_t>((c * clip.samples + columns - 1) / columns);
}

std::uint32_t column_of(std::uint32_t j, const PageClip& clip) {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(j) * clip.wave.size() /
                                      clip.samples);
}

// Row 0 is full scale, the last row 0.
std::uint8_t row_of(std::uint16_t v) {
    return static_cast<std::uint8_t>((0xFFFFu - v) * wave_rows / 0x10000u);
}

void close_column(PageClip& clip) {
    WaveColumn& column = clip.wave[wave_col];
    column.top = row_of(wave_high);
    column.bottom = row_of(wave_low);
    clip.low = std::min(clip.low, wave_low);
    clip.high = std::max(clip.high, wave_high);
    ++wave_col;
    wave_col_end = column_start(wave_col + 1, clip);
    wave_low = 0xFFFF;
    wave_high = 0;
}

// A new extreme: the runs at the old one were no clipping.
void new_extreme(RunSide& side, std::int32_t v) {
    side.value = v;
    side.runs = 0;
    side.columns.clear();
}

// A run that starts in or beside the columns of the one before joins their
// stretch: a clip holds at most one stretch a column, however many runs.
void add_to_run(const PageClip& clip, RunSide& side) {
    if (run_len == 3) {
        ++side.runs;
        std::uint32_t first = column_of(run_start, clip);
        if (side.columns.empty() || first > side.columns.back().second + 1) {
            side.columns.emplace_back(first, wave_col);
            return;
        }
    }
    if (!side.columns.empty()) side.columns.back().second = wave_col;
}

// Sample i holds v, one of the clip's extremes so far, or both while the clip has
// held one value only. A run is counted at its third sample: a touch is not one.
void take_extreme(const PageClip& clip, std::uint16_t v, std::uint32_t i) {
    if (run_len > 0 && v == run_value) {
        ++run_len;
    } else {
        run_value = v;
        run_len = 1;
        run_start = i;
    }
    if (run_len < 3) return;
    if (v == run_low.value) add_to_run(clip, run_low);
    if (v == run_high.value) add_to_run(clip, run_high);
}

// The stretch puts each clip's extremes at 0 and at the top of the scale, once or
// twice: only a run there means clipping.
void take_sample(PageClip& clip, std::uint16_t v, std::uint32_t i) {
    if (v < run_low.value) new_extreme(run_low, v);
    if (v > run_high.value) new_extreme(run_high, v);
    if (v == run_low.value || v == run_high.value) {
        take_extreme(clip, v, i);
    } else {
        run_len = 0;
    }
}

// Whether one of the n samples lies at or beyond an extreme so far; in vector code.
bool touches_extreme(const std::uint8_t* samples, std::uint32_t n) {
    std::int32_t low = run_low.value, high = run_high.value;
    unsigned touches = 0;
    for (const std::uint8_t* p = samples; p != samples + 2 * std::size_t{n}; p += 2) {
        std::int32_t v = rules::le16(p) ^ rules::scale_middle;
        touches |= static_cast<unsigned>(v <= low) | static_cast<unsigned>(v >= high);
    }
    return touches != 0;
}

// n samples of the current column. Most spans lie strictly between the extremes
// so far: their own extremes tell, and only the others are walked for runs.
void take_span(PageClip& clip, const std::uint8_t* samples, std::uint32_t n) {
    std::uint16_t low = 0xFFFF, high = 0;
    // A plain loop over the bytes, which the compiler turns into vector code.
    for (const std::uint8_t* p = samples; p != samples + 2 * std::size_t{n}; p += 2) {
        auto v = static_cast<std::uint16_t>(rules::le16(p) ^ rules::scale_middle);
        low = v < low ? v : low;
        high = v > high ? v : high;
    }
    wave_low = std::min(wave_low, low);
    wave_high = std::max(wave_high, high);
    if (low > run_low.value && high < run_high.value) {
        run_len = 0;
        return;
    }
    for (std::uint32_t k = 0; k < n; k += touch_block) {
        std::uint32_t m = std::min(touch_block, n - k);
        if (!touches_extreme(samples + 2 * k, m)) {
            run_len = 0;
            continue;
        }
        for (std::uint32_t j = k; j < k + m; ++j) {
            auto v = static_cast<std::uint16_t>(rules::le16(samples + 2 * j) ^ rules::scale_middle);
            if (v > run_low.value && v < run_high.value) {
                run_len = 0;
            } else {
                take_sample(clip, v, wave_i + j);
            }
        }
    }
}

void mark_runs(PageClip& clip, const RunSide& side, std::uint8_t flag) {
    for (const auto& [first, last] : side.columns) {
        for (std::uint32_t c = first; c <= last; ++c) clip.wave[c].runs |= flag;
    }
    clip.runs += side.runs;
}

// Whole while the page shows it whole; after that only what its plain line shows.
void keep_for_page() {
    if (page_clips.size() < page_full_clips) {
        page_clips.push_back(wave_clip);
        return;
    }
    page_rest.push_back(PageRest{wave_clip.samples, wave_clip.rate, wave_clip.low, wave_clip.high,
                                 wave_clip.runs});
}

}  // namespace

void start_waveform() {
    PageClip& clip = wave_clip;
    clip.number = line_no;
    clip.address = clip_at;
    clip.samples = clip_samples;
    clip.rate = clip_rate;
    clip.bytes = rules::clip_bytes(clip_samples, image_bits);
    clip.name.assign(src_fname, src_len);
    clip.file = safe_output::out_fname + safe_output::out_name_at;
    clip.low = 0xFFFF;
    clip.high = 0;
    clip.runs = 0;
    clip.wave.assign(std::min<std::uint32_t>(clip_samples, wave_columns_max), WaveColumn{0, 0, 0});
    wave_i = 0;
    wave_col = 0;
    wave_col_end = clip_samples == 0 ? 0 : column_start(1, clip);
    wave_low = 0xFFFF;
    wave_high = 0;
    new_extreme(run_low, 0x10000);  // beyond every sample, so the first is both extremes
    new_extreme(run_high, -1);
    run_len = 0;
}

void add_to_waveform(const std::uint8_t* samples, std::uint32_t n) {
    PageClip& clip = wave_clip;
    for (std::uint32_t k = 0; k < n;) {
        if (wave_i == wave_col_end) close_column(clip);
        std::uint32_t span = std::min(n - k, wave_col_end - wave_i);
        take_span(clip, samples + 2 * k, span);
        k += span;
        wave_i += span;
    }
}

void end_waveform() {
    if (clip_samples > 0) {
        close_column(wave_clip);
        mark_runs(wave_clip, run_low, wave_run_low);
        // A clip of one value has one extreme, its runs on both sides: counted once.
        if (run_high.value != run_low.value) mark_runs(wave_clip, run_high, wave_run_high);
    }
    keep_for_page();
}

}  // namespace rom2wav
