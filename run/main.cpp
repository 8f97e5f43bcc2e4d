// wav2rom: WAV clips in, one memory image out as Intel HEX, with its vos_mac script.
#include <cstdio>
#include <cstdlib>

#include "../convert/groups.hpp"
#include "../convert/level.hpp"
#include "../convert/pack.hpp"
#include "../image/capacity.hpp"
#include "../output/intel_hex.hpp"
#include "../output/outputs.hpp"
#include "../output/script.hpp"
#include "../text/messages.hpp"
#include "../text/report.hpp"
#include "../wav/wav_reader.hpp"
#include "list_reader.hpp"
#include "same_file.hpp"
#include "settings.hpp"
#include "state.hpp"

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
    set_fail_cleanup(drop_outputs);
    i_fp = std::fopen(i_fname, "rb");
    if (!i_fp) fail_errno(msg_list_fopen, i_fname);
    if (same_regular_file(i_fp, o_fname)) fail(msg_hex_is_list, o_fname);
    if (same_regular_file(i_fp, c_fname)) fail(msg_script_is_list, c_fname);
    open_hex();
    if (same_regular_file(hex_file(), c_fname)) fail(msg_script_is_hex, c_fname);
    open_script();
}

// Checked once the clip's line is out: a refused clip still shows where it would have gone.
void check_capacity() {
    if (!within_capacity(hex_ad, data_n)) fail(msg_capacity);
}

// Two passes over the samples: the level range first, then the image.
void convert_clip() {
    open_wav();
    walk_chunks();
    count_groups();
    put_script();
    check_capacity();
    data_minmax();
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
    if (std::fclose(i_fp) != 0) fail_errno(msg_list_close, i_fname);
    console_close();
}

}  // namespace

int main(int argc, char** argv) {
    console_open();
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
