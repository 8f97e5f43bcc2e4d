#include "waveform.hpp"

#include <algorithm>

#include "../wav/bytes.hpp"
#include "clip.hpp"
#include "state.hpp"

namespace {

constexpr std::uint16_t sign_bit = 0x8000;  // flips a WAV sample to the stored offset binary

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

std::uint8_t run_flag() { return run_value == 0 ? wave_run_low : wave_run_high; }

// The stretch puts each clip's extremes there once or twice: only a run means clipping.
// Sample i is at one of them.
void take_extreme(PageClip& clip, std::uint16_t v, std::uint32_t i) {
    run_len = v == run_value ? run_len + 1 : 1;
    run_value = v;
    if (run_len < 3) return;
    if (run_len == 3) {
        ++clip.runs;
        clip.wave[column_of(i - 2, clip)].runs |= run_flag();
        clip.wave[column_of(i - 1, clip)].runs |= run_flag();
    }
    clip.wave[wave_col].runs |= run_flag();
}

// n samples of the current column. Most spans hold no extreme at all: their
// extremes alone tell, and only the rest is walked again for runs.
void take_span(PageClip& clip, const std::uint8_t* samples, std::uint32_t n) {
    std::uint16_t low = 0xFFFF, high = 0;
    // A plain loop over the bytes, which the compiler turns into vector code.
    for (const std::uint8_t* p = samples; p != samples + 2 * std::size_t{n}; p += 2) {
        auto v = static_cast<std::uint16_t>(le16(p) ^ sign_bit);
        low = v < low ? v : low;
        high = v > high ? v : high;
    }
    wave_low = std::min(wave_low, low);
    wave_high = std::max(wave_high, high);
    if (low > 0 && high < wave_full) {
        run_len = 0;
        return;
    }
    for (std::uint32_t k = 0; k < n; ++k) {
        auto v = static_cast<std::uint16_t>(le16(samples + 2 * k) ^ sign_bit);
        if (v == 0 || v == wave_full) {
            take_extreme(clip, v, wave_i + k);
        } else {
            run_len = 0;
        }
    }
}

}  // namespace

void start_waveform() {
    PageClip clip;
    clip.number = line_no;
    clip.address = hex_ad;
    clip.samples = data_n;
    clip.rate = cnv_rate;
    clip.bytes = clip_bytes();
    clip.name.assign(src_fname, src_len);
    clip.file = out_fname + out_name_at;
    clip.low = 0xFFFF;
    clip.high = 0;
    clip.runs = 0;
    clip.wave.assign(std::min<std::uint32_t>(data_n, wave_columns_max), WaveColumn{0, 0, 0});
    page_clips.push_back(std::move(clip));
    wave_i = 0;
    wave_col = 0;
    wave_col_end = data_n == 0 ? 0 : column_start(1, page_clips.back());
    wave_low = 0xFFFF;
    wave_high = 0;
    // The lowest bits a width drops are zero in every stored sample.
    wave_full = static_cast<std::uint16_t>(0xFFFFu << (16 - cnv_bits));
    run_len = 0;
}

void add_to_waveform(const std::uint8_t* samples, std::uint32_t n) {
    PageClip& clip = page_clips.back();
    for (std::uint32_t k = 0; k < n;) {
        if (wave_i == wave_col_end) close_column(clip);
        std::uint32_t span = std::min(n - k, wave_col_end - wave_i);
        take_span(clip, samples + 2 * k, span);
        k += span;
        wave_i += span;
    }
}

void end_waveform() {
    if (data_n > 0) close_column(page_clips.back());
}
