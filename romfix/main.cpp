// romfix: every clip of a list made into one wav2rom takes as it is, at the
// rate asked, with a new list naming the new files.
#include <cerrno>
#include <cstdio>

#include <sys/stat.h>

#include "../platform/arguments.hpp"
#include "../platform/linux_errno.hpp"
#include "../platform/open_file.hpp"
#include "../platform/system_path.hpp"
#include "../safe_output/same_file.hpp"
#include "../safe_output/output_file.hpp"
#include "../shell/failure.hpp"
#include "../shell/parameters.hpp"
#include "../shell/start.hpp"
#include "../text/romfix_messages.hpp"
#include "clip_fix.hpp"
#include "console_names.hpp"
#include "freed_memory.hpp"
#include "input_files.hpp"
#include "list_entries.hpp"
#include "list_paths.hpp"
#include "new_list.hpp"
#include "out_names.hpp"
#include "phase.hpp"
#include "quiet_errors.hpp"
#include "state.hpp"

namespace romfix {

using shell::fail;

namespace {

// The errno of the failed call, taken before the path is shown.
[[noreturn]] void fail_shown_errno(const char* msg, const char* path) {
    int err = errno;
    fail(msg, shown_path(path).c_str(), platform::linux_errno(err));
}

const shell::Option romfix_options[] = {{"--phase", take_phase}};

const shell::Tool romfix_tool = {"romfix",     3,           &fix_synopsis,  &fix_usage, take_console,
                                 quiet_errors, romfix_options, 1};

// RATE is read and checked as wav2rom reads its P4.
void take_parameters(char** parameters) {
    list_fname = parameters[0];
    fix_rate = shell::read_rate(parameters[1], 2);
    fix_dir = parameters[2];
    list_fp = platform::open_stream(list_fname, "rb");
    if (!list_fp) fail_shown_errno(msg_fix_list_fopen, list_fname);
}

// Every input is known before the first name is made, so that no new file
// takes one's name.
void read_list() {
    read_list_entries();
    decode_list_names();
    note_input_files();
    if (safe_output::same_regular_file(list_fp, new_list_path())) {
        fail(msg_fix_list_is_input, shown_path(new_list_path()).c_str());
    }
    if (std::fclose(list_fp) != 0) fail_shown_errno(msg_fix_list_close, list_fname);
    list_fp = nullptr;
}

// The names and the new list's paths are settled before the folder is made:
// a list that cannot be written leaves nothing behind.
void prepare_folder() {
    struct stat st;
    if (stat(platform::SystemPath(fix_dir).c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) fail(msg_fix_not_folder, shown_path(fix_dir).c_str());
    name_new_files();
    make_list_paths();
    decode_list_paths();
    safe_output::take_output_folder(fix_dir, {msg_fix_folder_make, msg_fix_folder, msg_fix_signals,
                                 msg_fix_folder_busy, msg_fix_folder_lock});
}

void finish() {
    std::printf(msg_fix_totals, static_cast<unsigned>(clips.size()), converted_clips, copied_clips,
                failed_clips);
    if (failed_clips == 0) {
        write_new_list();
        put_next_command();
    } else {
        std::printf(msg_fix_no_list, shown_path(new_list_path()).c_str());
    }
    safe_output::release_output_folder();
    shell::console_close();
}

}  // namespace

int run(int argc, char** argv) {
    take_parameters(shell::start(argc, argv, romfix_tool));
    read_list();
    prepare_folder();
    keep_freed_memory();
    for (unsigned k = 0; k < clips.size(); ++k) fix_clip(k + 1, clips[k]);
    finish();
    return failed_clips == 0 ? 0 : shell::status_failure;
}

}  // namespace romfix

int main(int argc, char** argv) {
    platform::arguments_from_system(argc, argv);
    return romfix::run(argc, argv);
}
