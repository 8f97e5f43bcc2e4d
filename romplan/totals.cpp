#include "totals.hpp"

#include <cstdint>
#include <cstdio>

#include "../image/capacity.hpp"
#include "../image/widths.hpp"
#include "../text/romplan_messages.hpp"
#include "romfix_advice.hpp"
#include "state.hpp"
#include "utf8_check.hpp"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// Only the Windows build opens names in the ANSI code page, where a UTF-8
// list's names beyond ASCII name other files, unless that code page is UTF-8.
bool utf8_list_misread() {
#ifdef _WIN32
    return GetACP() != CP_UTF8 && list_looks_utf8();
#else
    return false;
#endif
}

}  // namespace

void put_totals() {
    std::uint64_t share = capacity_share_tenths(plan_address);
    std::printf(msg_plan_total, placed_clips, static_cast<unsigned>(placed_samples),
                static_cast<unsigned>(plan_address), static_cast<unsigned>(share / 10),
                static_cast<unsigned>(share % 10));
    for (unsigned i = 0; i < image_width_count; ++i) {
        std::printf(msg_plan_total_width, static_cast<unsigned>(image_widths[i]),
                    static_cast<unsigned long long>(width_bytes[i]));
    }
    if (capacity_stop) {
        std::printf(msg_plan_capacity_stop, capacity_stop, capacity_name.c_str());
    } else {
        std::fputs(msg_plan_capacity_pass, stdout);
    }
    if (plan_address > image_capacity) std::fputs(msg_plan_warn_image_size, stdout);
    if (utf8_list_misread()) std::fputs(msg_plan_warn_utf8, stdout);
    if (first_stop) {
        std::printf(msg_plan_result_stop, first_stop, refused_clips);
    } else {
        std::fputs(msg_plan_result_ok, stdout);
    }
    put_romfix_command();
}
