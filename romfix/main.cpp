// romfix: every clip of a list made into one wav2rom takes as it is, at the
// rate asked, with a new list naming the new files.
#include <cstdio>
#include <cstdlib>

#include "../image/number.hpp"
#include "../image/rates.hpp"
#include "../safe_output/same_file.hpp"
#include "../safe_output/output_file.hpp"
#include "../safe_output/platform.hpp"
#include "../text/console_coding.hpp"
#include "../text/options.hpp"
#include "../text/report.hpp"
#include "../text/romfix_messages.hpp"
#include "clip_fix.hpp"
#include "list_entries.hpp"
#include "list_paths.hpp"
#include "new_list.hpp"
#include "out_names.hpp"
#include "quiet_errors.hpp"
#include "state.hpp"

namespace {

// RATE is read and checked as wav2rom reads its P4.
void take_parameters(char** argv) {
    list_fname = argv[1];
    fix_rate = static_cast<std::uint32_t>(parse_int(argv[2]));
    if (fix_rate < min_cnv_rate || fix_rate > max_cnv_rate) fail(msg_fix_rate_range, fix_rate);
    fix_dir = argv[3];
    list_fp = std::fopen(list_fname, "rb");
    if (!list_fp) fail_errno(msg_fix_list_fopen, list_fname);
}

void read_list() {
    read_list_entries();
    if (same_regular_file(list_fp, new_list_path())) fail(msg_fix_list_is_input, new_list_path());
    if (std::fclose(list_fp) != 0) fail_errno(msg_fix_list_close, list_fname);
    list_fp = nullptr;
}

// The names and the new list's paths are settled before the folder is made:
// a list that cannot be written leaves nothing behind.
void prepare_folder() {
    name_new_files();
    make_list_paths();
    if (!make_folder(fix_dir)) fail_errno(msg_fix_folder_make, fix_dir);
    if (!set_output_folder(fix_dir)) fail(msg_fix_folder, fix_dir);
    if (!guard_signals()) fail_errno(msg_fix_signals, fix_dir);
}

void finish() {
    std::printf(msg_fix_totals, static_cast<unsigned>(clips.size()), converted_clips, copied_clips,
                failed_clips);
    if (failed_clips == 0) {
        write_new_list();
        put_next_command();
    } else {
        std::printf(msg_fix_no_list, new_list_path());
    }
    console_close();
}

}  // namespace

int main(int argc, char** argv) {
    console_open();
    // The texts in the console's own encoding; a name stays the bytes the list gave.
    if (console_coding() == ConsoleCoding::utf8) use_utf8_romfix_messages();
    quiet_errors();
    take_options(argc, argv, "romfix", fix_usage);
    if (argc < 4) {
        std::fputs(fix_usage, stdout);
        std::exit(status_usage);
    }
    take_parameters(argv);
    read_list();
    prepare_folder();
    for (unsigned k = 0; k < clips.size(); ++k) fix_clip(k + 1, clips[k]);
    finish();
    return failed_clips == 0 ? 0 : status_failure;
}
