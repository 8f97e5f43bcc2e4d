#include "verdict.hpp"

#include <cstdio>
#include <string>

#include "../convert/groups.hpp"
#include "../convert/level.hpp"
#include "../output/image_rules.hpp"
#include "../output/script.hpp"
#include "../run/state.hpp"
#include "../text/messages.hpp"
#include "../text/report.hpp"
#include "../text/romplan_messages.hpp"
#include "../wav/header_check.hpp"
#include "../wav/wav_reader.hpp"
#include "name_chars.hpp"
#include "state.hpp"

namespace {

struct Refusal {
    std::string message;
};

[[noreturn]] void throw_refusal(const char* message) { throw Refusal{message}; }

// wav2rom's order on the open file: the line is written before the capacity
// check, the check comes before the first pass.
void run_steps() {
    wav_opened = true;
    walk_chunks();
    header_passed = true;
    count_groups();
    ScriptLine line = script_line(hex_ad, data_n, cnv_rate, w_fname);
    clip_line.assign(line.text, line.size);
    if (!within_capacity(hex_ad, data_n)) {
        capacity_refused = true;
        throw Refusal{msg_capacity};
    }
    data_minmax();
    level_known = true;
}

}  // namespace

void judge_clip() {
    wav_opened = false;
    header_passed = false;
    level_known = false;
    capacity_refused = false;
    clip_line.clear();
    refusal.clear();
    set_failure_handler(throw_refusal);
    try {
        check_wav(run_steps);
    } catch (const Refusal& r) {
        refusal = r.message;
    }
    set_failure_handler(nullptr);
}

void put_verdict() {
    // The name in the converter's lines shows as in the name line where raw it would not.
    std::fputs(with_visible_name(clip_line, ";", w_fname, shown_name).c_str(), stdout);
    std::fputs(with_visible_name(refusal, " fname:", w_fname, shown_name).c_str(), stdout);
    if (refusal.empty()) {
        std::fputs(msg_plan_verdict_ok, stdout);
    } else if (capacity_refused) {
        std::fputs(msg_plan_verdict_capacity, stdout);
    } else {
        std::fputs(msg_plan_verdict_refused, stdout);
    }
}
