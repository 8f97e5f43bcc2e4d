#include "placement.hpp"

#include <cstdint>
#include <cstdio>

#include "../convert/groups.hpp"
#include "../image/widths.hpp"
#include "../run/state.hpp"
#include "../text/romplan_messages.hpp"
#include "state.hpp"

namespace {

// A range below a sixteenth of the scale is stretched more than 16 times: 24 dB.
constexpr std::uint32_t full_scale = 0x10000;
constexpr std::uint32_t narrow_divisor = 16;

// The converter's own count at each width (an even one at 12 bits).
void count_widths() {
    const std::uint16_t bits = cnv_bits;
    for (unsigned i = 0; i < image_width_count; ++i) {
        cnv_bits = image_widths[i];
        count_groups();
        width_bytes[i] += clip_bytes(data_n, image_widths[i]);
    }
    cnv_bits = bits;
    count_groups();
}

}  // namespace

void place_clip() {
    std::uint64_t bytes = clip_bytes(data_n, cnv_bits);
    if (refusal.empty()) {
        std::printf(msg_plan_place, static_cast<unsigned>(hex_ad), static_cast<unsigned>(data_n),
                    static_cast<unsigned long long>(bytes), static_cast<unsigned>(cnv_bits));
        hex_ad += static_cast<std::uint32_t>(bytes);
        ++placed_clips;
        placed_samples += data_n;
    } else {
        std::printf(msg_plan_unplaced, static_cast<unsigned>(data_n),
                    static_cast<unsigned long long>(bytes), static_cast<unsigned>(cnv_bits));
    }
    count_widths();
}

void put_level() {
    if (data_n == 0) {
        std::fputs(msg_plan_warn_no_samples, stdout);
        return;
    }
    std::printf(msg_plan_level, static_cast<unsigned>(min), static_cast<unsigned>(max));
    std::uint32_t range = static_cast<std::uint32_t>(max) - min + 1;
    if (range == 1) {
        std::fputs(msg_plan_warn_silent, stdout);
    } else if (range * narrow_divisor < full_scale) {
        std::fputs(msg_plan_warn_narrow, stdout);
    }
}
