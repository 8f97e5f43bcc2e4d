#include "verdict.hpp"

#include <cstdio>
#include <string>

#include "../doors/judge_clip.hpp"
#include "../shell/clip_failures.hpp"
#include "../shell/failure.hpp"
#include "../text/romplan_messages.hpp"
#include "clip_open.hpp"
#include "converter_meaning.hpp"
#include "file_kind.hpp"
#include "console_text.hpp"
#include "held_report.hpp"
#include "raw_pause.hpp"
#include "state.hpp"

namespace romplan {

namespace {

// Told while the clip's one stream is open: from the walk when it passed, else
// from the file's bytes up to where the walk stopped.
void judge_stream(std::FILE* fp) {
    verdict = doors::judge_clip(fp, clip_fname, plan_address, plan_rate, plan_bits);
    clip_pause = verdict.level_known && holds_a_pause(fp);
    if (verdict.header_passed) {
        kind_from_walk();
    } else {
        sniff_file(fp, verdict.stopped_at);
    }
    doors::end_clip(fp, verdict);
}

// What wav2rom does with a handle romplan does not read.
const char* unread_report() {
    return kind == FileKind::fifo ? msg_plan_unread_fifo : msg_plan_unread_device;
}

// A handle romplan did not read: its message is romplan's own text, already in
// the console's encoding, not one of the converter's.
bool unread() { return wav_opened && (kind == FileKind::fifo || kind == FileKind::device); }

// The opening's own refusals come as the converter's fopen() and close() messages.
std::FILE* opened() {
    try {
        shell::ClipFailures guard;
        return open_clip();
    } catch (const shell::Failure& f) {
        verdict.message = f.message;
        return nullptr;
    }
}

}  // namespace

void find_verdict() {
    verdict = doors::ClipVerdict{};
    clip_pause = false;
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
    report_text(console_line(verdict.line, ";", clip_fname, shown_name).c_str());
    if (unread()) {
        report_text(verdict.message.c_str());
    } else {
        report_text(console_line(verdict.message, " fname:", clip_fname, shown_name).c_str());
        report_text(converter_meaning(verdict.message));
    }
    if (verdict.message.empty()) {
        report_text(msg_plan_verdict_ok);
    } else if (verdict.capacity_refused) {
        report_text(msg_plan_verdict_capacity);
    } else {
        report_text(msg_plan_verdict_refused);
    }
}

}  // namespace romplan
