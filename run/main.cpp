// wav2rom: WAV clips in, one memory image out as Intel HEX, with its vos_mac script.
#include <cstdio>
#include <cstdlib>

#include "../convert/pack.hpp"
#include "../doors/clip_steps.hpp"
#include "../output/intel_hex.hpp"
#include "../output/outputs.hpp"
#include "../output/script.hpp"
#include "../platform/arguments.hpp"
#include "../platform/open_file.hpp"
#include "../safe_output/same_file.hpp"
#include "../shell/console.hpp"
#include "../shell/failure.hpp"
#include "../state/state.hpp"
#include "../text/messages.hpp"
#include "../wav/wav_reader.hpp"
#include "console.hpp"
#include "list_reader.hpp"
#include "settings.hpp"

using shell::fail;
using shell::fail_errno;
using shell::status_usage;
using shell::console_close;

namespace {

void take_parameters(char** argv) {
    o_fname = argv[1];
    c_fname = argv[2];
    i_fname = argv[3];
    take_settings(argv[4], argv[5]);
}

// The list first: a list that cannot be opened, or an output that is the list
// or the other output, leaves every named file as it was; so does any later
// failure. The files are written in binary: their CR LF line ends are in the
// texts themselves.
void open_files() {
    shell::set_fail_cleanup(drop_outputs);
    i_fp = platform::open_stream(i_fname, "rb");
    if (!i_fp) shell::fail_errno(msg_list_fopen, i_fname);
    if (safe_output::same_regular_file(i_fp, o_fname)) fail(msg_hex_is_list, o_fname);
    if (safe_output::same_regular_file(i_fp, c_fname)) fail(msg_script_is_list, c_fname);
    open_hex();
    if (safe_output::same_regular_file(hex_file(), c_fname)) fail(msg_script_is_hex, c_fname);
    open_script();
}

// Two passes over the samples: the level range first, then the image.
void convert_clip() {
    open_wav();
    doors::judge_samples();
    rewind_samples();
    make_hex();
    close_wav();
}

void convert_list() {
    while (next_wav_name()) convert_clip();
}

void finish() {
    put_hex();
    close_outputs();
    commit_outputs();
    std::printf(msg_done, hex_ad);
    if (std::fclose(i_fp) != 0) shell::fail_errno(msg_list_close, i_fname);
    console_close();
}

}  // namespace

int main(int argc, char** argv) {
    platform::arguments_from_system(argc, argv);
    take_console();
    if (argc < 6) {
        std::fputs(usage, stdout);
        std::exit(status_usage);
    }
    take_parameters(argv);
    open_files();
    convert_list();
    finish();
    return 0;
}
