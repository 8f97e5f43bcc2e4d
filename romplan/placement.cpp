#include "placement.hpp"

#include <cstdint>
#include <cstdio>

#include "../image/widths.hpp"
#include "../text/romplan_messages.hpp"
#include "held_report.hpp"
#include "romfix_advice.hpp"
#include "state.hpp"

namespace romplan {

namespace {

// A range below a sixteenth of the scale is stretched more than 16 times: 24 dB.
constexpr std::uint32_t full_scale = 0x10000;
constexpr std::uint32_t narrow_divisor = 16;

// The converter's own count at each width (an even one at 12 bits).
void count_widths() {
    for (unsigned i = 0; i < rules::image_width_count; ++i) {
        width_bytes[i] += rules::clip_bytes(verdict.samples_at[i], rules::image_widths[i].bits);
    }
}

}  // namespace

void place_clip() {
    std::uint64_t bytes = rules::clip_bytes(verdict.samples, plan_bits);
    if (verdict.message.empty()) {
        report_format(msg_plan_place, static_cast<unsigned>(plan_address),
                    static_cast<unsigned>(verdict.samples), static_cast<unsigned long long>(bytes),
                    static_cast<unsigned>(plan_bits));
        plan_address += static_cast<std::uint32_t>(bytes);
        ++placed_clips;
        placed_samples += verdict.samples;
    } else {
        report_format(msg_plan_unplaced, static_cast<unsigned>(verdict.samples),
                    static_cast<unsigned long long>(bytes), static_cast<unsigned>(plan_bits));
    }
    count_widths();
}

void put_level() {
    if (verdict.samples == 0) {
        report_text(msg_plan_warn_no_samples);
        clip_warned = true;
        return;
    }
    report_format(msg_plan_level, static_cast<unsigned>(verdict.min), static_cast<unsigned>(verdict.max));
    std::uint32_t range = static_cast<std::uint32_t>(verdict.max) - verdict.min + 1;
    if (range == 1) {
        report_text(msg_plan_warn_silent);
        clip_warned = true;
    } else if (clip_pause) {
        // wav2rom would stretch the dither to full scale; romfix makes the pause silent.
        report_format(msg_plan_warn_pause, static_cast<unsigned>(verdict.bits));
        clip_warned = true;
        if (romfix_reads()) put_romfix_pointer();
    } else if (range * narrow_divisor < full_scale) {
        report_text(msg_plan_warn_narrow);
        clip_warned = true;
    }
}

}  // namespace romplan
