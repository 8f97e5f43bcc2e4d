// romplan: what wav2rom will make of a list, clip by clip, before anything is
// written: the converter's own verdict on every clip, how each will play, and
// what the whole list comes to.
#include <cstdio>
#include <cstdlib>

#include "../doors/settings.hpp"
#include "../text/messages.hpp"
#include "../text/options.hpp"
#include "../text/report.hpp"
#include "../text/romplan_messages.hpp"
#include "console_text.hpp"
#include "file_kind.hpp"
#include "held_report.hpp"
#include "list_names.hpp"
#include "listed_names.hpp"
#include "other_coding.hpp"
#include "placement.hpp"
#include "romfix_advice.hpp"
#include "sox_command.hpp"
#include "state.hpp"
#include "timing.hpp"
#include "totals.hpp"
#include "verdict.hpp"

namespace {

// The list as wav2rom takes it: P1 here is wav2rom's P3, P2 and P3 its P4 and P5.
void take_parameters(char** argv) {
    plan_fname = argv[1];
    doors::Settings settings = doors::read_settings(argv[2], argv[3]);
    plan_rate = settings.rate;
    plan_bits = settings.bits;
    plan_fp = std::fopen(plan_fname, "rb");
    if (!plan_fp) fail_errno(msg_list_fopen, plan_fname);
}

// For a file its header refuses: romfix where it reads the file, else the
// command that turns it into one wav2rom takes.
void put_fix() {
    count_for_romfix();
    if (!wav_opened) {
        if (!put_other_coding_hint()) report_text(msg_plan_fix_name);
    } else if (kind == FileKind::fifo || kind == FileKind::device) {
        report_text(msg_plan_fix_regular);
    } else if (romfix_reads()) {
        put_romfix_pointer();
    } else if (sox_can_fix()) {
        put_fix_command();
    } else {
        report_text(msg_plan_fix_none);
    }
}

void count_refusal() {
    if (verdict.message.empty()) return;
    ++refused_clips;
    if (!first_stop) first_stop = clip_no;
    if (verdict.capacity_refused && !capacity_stop) {
        capacity_stop = clip_no;
        capacity_name = shown_name;
    }
}

void plan_clip() {
    remember_listed_name(clip_fname);
    put_name();
    find_verdict();
    put_verdict();
    if (wav_opened) put_kind();
    if (!verdict.message.empty() && !verdict.header_passed) put_fix();
    if (verdict.header_passed) {
        put_timing();
        place_clip();
    }
    if (verdict.level_known) put_level();
    count_refusal();
}

void finish() {
    put_totals();
    if (std::fclose(plan_fp) != 0) fail_errno(msg_list_close, plan_fname);
    console_close();
}

}  // namespace

int main(int argc, char** argv) {
    console_open();
    choose_console();
    take_options(argc, argv, "romplan", plan_usage);
    if (argc < 4) {
        std::fputs(plan_usage, stdout);
        std::exit(status_usage);
    }
    take_parameters(argv);
    while (next_plan_name()) plan_clip();
    finish();
    return first_stop ? status_failure : 0;
}
