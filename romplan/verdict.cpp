#include "verdict.hpp"

#include <cstdio>
#include <string>

#include "../run/judge_clip.hpp"
#include "../text/report.hpp"
#include "../text/romplan_messages.hpp"
#include "clip_open.hpp"
#include "file_kind.hpp"
#include "console_text.hpp"
#include "state.hpp"

namespace {

struct Refusal {
    std::string message;
};

[[noreturn]] void throw_refusal(const char* message) { throw Refusal{message}; }

// Told while the clip's one stream is open: from the walk when it passed, else
// from the file's bytes up to where the walk stopped.
void judge_stream(std::FILE* fp) {
    verdict = judge_clip(fp, clip_fname, plan_address, plan_rate, plan_bits);
    if (verdict.header_passed) {
        kind_from_walk();
    } else {
        sniff_file(fp, verdict.stopped_at);
    }
    end_clip(fp, verdict);
}

// What wav2rom does with a handle romplan does not read.
const char* unread_report() {
    return kind == FileKind::fifo ? msg_plan_unread_fifo : msg_plan_unread_device;
}

// The opening's own refusals come as the converter's fopen() and close() messages.
std::FILE* opened() {
    set_failure_handler(throw_refusal);
    try {
        std::FILE* fp = open_clip();
        set_failure_handler(console_failures());
        return fp;
    } catch (const Refusal& r) {
        set_failure_handler(console_failures());
        verdict.message = r.message;
        return nullptr;
    }
}

}  // namespace

void find_verdict() {
    verdict = ClipVerdict{};
    wav_opened = false;
    std::FILE* fp = opened();
    if (!verdict.message.empty()) return;
    wav_opened = true;
    if (fp) {
        judge_stream(fp);
    } else {
        verdict.message = unread_report();
    }
}

void put_verdict() {
    // The name in the converter's lines shows as in the name line where raw it would not.
    std::fputs(console_line(verdict.line, ";", clip_fname, shown_name).c_str(), stdout);
    std::fputs(console_line(verdict.message, " fname:", clip_fname, shown_name).c_str(), stdout);
    if (verdict.message.empty()) {
        std::fputs(msg_plan_verdict_ok, stdout);
    } else if (verdict.capacity_refused) {
        std::fputs(msg_plan_verdict_capacity, stdout);
    } else {
        std::fputs(msg_plan_verdict_refused, stdout);
    }
}
