// romplan: what wav2rom will make of a list, clip by clip, before anything is
// written: the converter's own verdict on every clip, how each will play, and
// what the whole list comes to.
#include <cstdio>

#include "../platform/arguments.hpp"
#include "../platform/open_file.hpp"
#include "../shell/failure.hpp"
#include "../shell/parameters.hpp"
#include "../shell/start.hpp"
#include "../text/messages.hpp"
#include "../text/romplan_messages.hpp"
#include "console_text.hpp"
#include "file_kind.hpp"
#include "held_report.hpp"
#include "list_lines.hpp"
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

namespace romplan {

using shell::fail_errno;

namespace {

const shell::Tool romplan_tool = {
    "romplan", 3, &plan_synopsis, &plan_usage, take_console, nullptr, nullptr, 0};

// The list as wav2rom takes it: P1 here is wav2rom's P3, P2 and P3 its P4 and
// P5, refused in wav2rom's words as wav2rom would refuse them.
void take_parameters(char** parameters) {
    plan_fname = parameters[0];
    plan_rate = shell::read_rate(parameters[1], 4);
    plan_bits = shell::read_width(parameters[2], 5);
    print_converter_failures();
    plan_fp = platform::open_stream(plan_fname, "rb");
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

// A clip wav2rom stops at counts as a stop alone, whatever its warnings.
void count_warning() {
    if (clip_warned && verdict.message.empty()) ++warned_clips;
}

void plan_clip() {
    clip_warned = false;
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
    count_warning();
}

void finish() {
    put_list_end();
    put_totals();
    if (std::fclose(plan_fp) != 0) fail_errno(msg_list_close, plan_fname);
    shell::console_close();
}

}  // namespace

int run(int argc, char** argv) {
    take_parameters(shell::start(argc, argv, romplan_tool));
    while (next_plan_name()) plan_clip();
    finish();
    return first_stop ? shell::status_failure : 0;
}

}  // namespace romplan

int main(int argc, char** argv) {
    platform::arguments_from_system(argc, argv);
    return romplan::run(argc, argv);
}
