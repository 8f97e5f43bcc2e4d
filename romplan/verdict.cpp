#include "verdict.hpp"

#include <cstdio>
#include <string>

#include "../convert/groups.hpp"
#include "../convert/level.hpp"
#include "../image/capacity.hpp"
#include "../image/script_line.hpp"
#include "../run/state.hpp"
#include "../text/messages.hpp"
#include "../text/report.hpp"
#include "../text/romplan_messages.hpp"
#include "../wav/wav_reader.hpp"
#include "clip_open.hpp"
#include "file_kind.hpp"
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

// Told while the clip's one stream is open: from the walk when it passed, else
// from the file's bytes up to where the walk stopped.
void tell_kind() {
    if (header_passed) {
        kind_from_walk();
    } else {
        sniff_file(w_fp, std::ftell(w_fp));
    }
}

// The converter's steps on the stream, then the close wav2rom makes.
std::string judge_stream(std::FILE* fp) {
    take_wav(fp);
    try {
        run_steps();
    } catch (const Refusal& r) {
        tell_kind();
        std::fclose(fp);  // refused already: the close's own result is of no interest
        return r.message;
    }
    tell_kind();
    close_wav();
    return "";
}

// What wav2rom does with a handle romplan does not read.
std::string unread_report() {
    return kind == FileKind::fifo ? msg_plan_unread_fifo : msg_plan_unread_device;
}

std::string judged() {
    try {
        std::FILE* fp = open_clip();
        wav_opened = true;
        return fp ? judge_stream(fp) : unread_report();
    } catch (const Refusal& r) {
        return r.message;
    }
}

}  // namespace

void judge_clip() {
    wav_opened = false;
    header_passed = false;
    level_known = false;
    capacity_refused = false;
    clip_line.clear();
    set_failure_handler(throw_refusal);
    refusal = judged();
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
