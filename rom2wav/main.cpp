// rom2wav: an Intel HEX image and its vos_mac script back to one WAV file per clip.
#include <cstdio>

#include "../image/duration.hpp"
#include "../platform/arguments.hpp"
#include "../platform/open_file.hpp"
#include "../safe_output/output_file.hpp"
#include "../shell/failure.hpp"
#include "../shell/parameters.hpp"
#include "../shell/start.hpp"
#include "../text/rom2wav_messages.hpp"
#include "console_name.hpp"
#include "hex_reader.hpp"
#include "html_page.hpp"
#include "layout.hpp"
#include "out_of_memory.hpp"
#include "script_reader.hpp"
#include "state.hpp"
#include "total_time.hpp"
#include "wav_name.hpp"
#include "wav_output.hpp"

namespace rom2wav {

using shell::fail_errno;

namespace {

// The 4 is the number of parameters take_parameters reads, entries 0 to 3.
const shell::Tool rom2wav_tool = {
    "rom2wav", 4, &rom_synopsis, &rom_usage, take_console, report_out_of_memory, nullptr, 0};

// The width read as the converter reads its bit count, so the two accept the same texts.
void take_parameters(char** parameters) {
    hexin_fname = parameters[0];
    scriptin_fname = parameters[1];
    image_bits = shell::read_width(parameters[2], 3);
    wav_dir = parameters[3];
    safe_output::take_output_folder(wav_dir, {nullptr, msg_rom_folder, msg_rom_signals, msg_rom_folder_busy,
                                 msg_rom_folder_lock});
}

// The whole image has to be in memory before the script is read, since check_layout compares the
// clips with image_top and image_buf.
void load_image() {
    hexin_fp = platform::open_stream(hexin_fname, "rb");
    if (!hexin_fp) fail_errno(msg_hexin_fopen, hexin_fname);
    read_hex();
    if (std::fclose(hexin_fp) != 0) fail_errno(msg_hexin_close, hexin_fname);
}

// Runs after put_wav, so the line and the totals count clips already written. The time is split
// for printing: 1234 ms goes out as 1 and 234.
void report_clip() {
    std::uint64_t ms = rules::rounded_ms(clip_samples, clip_rate);
    std::printf(msg_clip, line_no, clip_at, clip_samples, clip_rate, static_cast<unsigned>(ms / 1000),
                static_cast<unsigned>(ms % 1000), console_path().c_str());
    ++clip_count;
    total_n += clip_samples;
    total_bytes += rules::clip_bytes(clip_samples, image_bits);
    add_clip_time();
}

// Reads the script twice. check_layout goes through it to the end first, so a script that does not
// fit stops the run before a WAV file is written; the second pass checks each clip again just
// before writing it. The stream stays open for put_rest_list, and finish closes it.
void write_clips() {
    scriptin_fp = platform::open_stream(scriptin_fname, "rb");
    if (!scriptin_fp) fail_errno(msg_scriptin_fopen, scriptin_fname);
    check_layout();
    start_script();
    while (read_script_line()) {
        check_clip();
        make_wav_name();
        put_wav();
        report_clip();
    }
}

void finish() {
    if (std::fclose(scriptin_fp) != 0) fail_errno(msg_scriptin_close, scriptin_fname);
    std::uint64_t ms = total_ms();
    std::printf(msg_rom_done, clip_count, static_cast<unsigned long long>(total_n),
                static_cast<unsigned long long>(ms / 1000), static_cast<unsigned>(ms % 1000));
    safe_output::release_output_folder();
    shell::console_close();
}

}  // namespace

// The page needs the totals and clips that write_clips gathers, and put_page may read the script
// again, so finish, which closes it and releases the output folder, comes last.
int run(int argc, char** argv) {
    take_parameters(shell::start(argc, argv, rom2wav_tool));
    load_image();
    write_clips();
    put_page();
    finish();
    return 0;
}

}  // namespace rom2wav

int main(int argc, char** argv) {
    platform::arguments_from_system(argc, argv);
    return rom2wav::run(argc, argv);
}
