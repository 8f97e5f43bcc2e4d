#include "totals.hpp"

#include <cstdint>
#include <cstdio>

#include "../image/capacity.hpp"
#include "../image/widths.hpp"
#include "../text/romplan_messages.hpp"
#include "held_report.hpp"
#include "romfix_advice.hpp"
#include "state.hpp"

#ifdef _WIN32
#include <windows.h>
#endif

namespace romplan {

namespace {

// Only the Windows build opens names in the ANSI code page, where a UTF-8
// list's names beyond ASCII name other files, unless that code page is UTF-8.
bool utf8_list_misread() {
#ifdef _WIN32
    return GetACP() != CP_UTF8 && utf8_beyond_ascii && !utf8_broken && utf8_cut_char.empty();
#else
    return false;
#endif
}

// In the code page the converter reads the list in, which the advice for a
// name found in UTF-8 names too.
void put_utf8_warning() {
#ifdef _WIN32
    if (GetACP() != 932) {
        char ansi[32];
        std::snprintf(ansi, sizeof ansi, msg_plan_word_ansi, static_cast<unsigned>(GetACP()));
        report_format(msg_plan_warn_utf8_ansi, ansi);
        return;
    }
#endif
    report_text(msg_plan_warn_utf8);
}

}  // namespace

void put_totals() {
    release_report();
    std::uint64_t share = rules::capacity_share_tenths(plan_address);
    report_format(msg_plan_total, placed_clips, static_cast<unsigned>(placed_samples),
                static_cast<unsigned>(plan_address), static_cast<unsigned>(share / 10),
                static_cast<unsigned>(share % 10));
    for (unsigned i = 0; i < rules::image_width_count; ++i) {
        report_format(msg_plan_total_width, static_cast<unsigned>(rules::image_widths[i].bits),
                    static_cast<unsigned long long>(width_bytes[i]));
    }
    if (capacity_stop) {
        report_format(msg_plan_capacity_stop, capacity_stop, capacity_name.c_str());
    } else {
        report_text(msg_plan_capacity_pass);
    }
    if (plan_address > rules::image_capacity) report_text(msg_plan_warn_image_size);
    if (clip_no == 0) report_text(msg_plan_warn_no_clips);
    if (utf8_list_misread()) put_utf8_warning();
    if (warned_clips) report_format(msg_plan_warned_clips, warned_clips);
    if (first_stop) {
        report_format(msg_plan_result_stop, first_stop, refused_clips);
    } else {
        report_text(msg_plan_result_ok);
    }
    put_romfix_command();
}

}  // namespace romplan
