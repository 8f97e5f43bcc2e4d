// wav2rom: WAV clips in, one memory image out as Intel HEX, with its vos_mac script.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "../convert/level.hpp"
#include "../convert/pack.hpp"
#include "../output/intel_hex.hpp"
#include "../output/script.hpp"
#include "../text/messages.hpp"
#include "../text/report.hpp"
#include "../wav/wav_reader.hpp"
#include "list_reader.hpp"
#include "number.hpp"
#include "state.hpp"

namespace {

constexpr std::uint32_t min_cnv_rate = 1000;
constexpr std::uint32_t max_cnv_rate = 44100;

void take_parameters(char** argv) {
    o_fname = argv[1];
    c_fname = argv[2];
    i_fname = argv[3];
    cnv_rate = static_cast<std::uint32_t>(parse_int(argv[4]));
    if (cnv_rate < min_cnv_rate || cnv_rate > max_cnv_rate) fail(msg_rate_range, cnv_rate);
    cnv_bits = static_cast<std::uint16_t>(parse_int(argv[5]));
    if (cnv_bits != 8 && cnv_bits != 12 && cnv_bits != 16) {
        fail(msg_bits_value, static_cast<unsigned>(cnv_bits));
    }
}

// The files are written in binary: their CR LF line ends are in the texts themselves.
void open_files() {
    o_fp = std::fopen(o_fname, "wb");
    if (!o_fp) fail_errno(msg_hex_fopen, o_fname);
    c_fp = std::fopen(c_fname, "wb");
    if (!c_fp) fail_errno(msg_script_fopen, c_fname);
    i_fp = std::fopen(i_fname, "rb");
    if (!i_fp) fail_errno(msg_list_fopen, i_fname);
}

void convert_clip() {
    w_fp = std::fopen(w_fname, "rb");
    if (!w_fp) fail_errno(msg_wav_fopen, w_fname);
    walk_chunks();
    put_script();
    data_minmax();
    if (std::fseek(w_fp, data_pos, SEEK_SET) != 0) fail_errno(msg_wav_fseek, w_fname);
    make_hex();
    if (std::fclose(w_fp) != 0) fail_errno(msg_wav_close, w_fname);
}

void convert_list() {
    while (read_list_line()) {
        char* line_end = std::strchr(w_fname, '\n');
        if (line_end) *line_end = '\0';
        if (w_fname[0] == '\0') continue;
        if (w_fname[0] == '/') return;
        convert_clip();
    }
}

void finish() {
    put_hex();
    if (std::fclose(o_fp) != 0) fail_errno(msg_hex_close, o_fname);
    if (std::fclose(c_fp) != 0) fail_errno(msg_script_close, c_fname);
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
