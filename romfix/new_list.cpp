#include "new_list.hpp"

#include <cstdio>
#include <string>

#include "../names/name_limits.hpp"
#include "../names/path_parts.hpp"
#include "../safe_output/output_file.hpp"
#include "../safe_output/platform.hpp"
#include "../text/romfix_messages.hpp"
#include "console_names.hpp"
#include "input_files.hpp"
#include "list_paths.hpp"
#include "out_names.hpp"
#include "state.hpp"

namespace romfix {

namespace {

const safe_output::OutputTexts list_texts = {&msg_fix_listout_fopen, &msg_fix_listout_fwrite, &msg_fix_listout_close,
                                &msg_fix_listout_rename};

// The HEX file and the script the printed command writes, in the current
// folder: the list's own name and the rate ("voice_8000.hex" for voice.txt),
// never the output folder's, which may be the clips' own folder or "." (and
// its ".txt" the list itself). Numbered together ("2_voice_8000.hex") where
// either would stand for an input.
struct NextOutputs {
    std::string hex, script;
};

NextOutputs next_outputs() {
    std::string stem = names::stem(list_fname, safe_output::platform_step, names::platform_separators);
    if (stem.empty()) stem = "list";
    std::string rate = "_" + std::to_string(fix_rate);
    std::size_t room = safe_output::name_room("");
    if (room > names::max_file_name) room = names::max_file_name;
    for (unsigned number = 1;; ++number) {
        NextOutputs next = {numbered_name(number, stem, rate + ".hex", room),
                            numbered_name(number, stem, rate + ".txt", room)};
        if (!is_input_file(next.hex) && !is_input_file(next.script)) return next;
    }
}

}  // namespace

void write_new_list() {
    safe_output::name_output("list.txt");
    safe_output::open_output(list_texts);
    for (const ClipEntry& clip : clips) {
        safe_output::write_output(clip.list_path.data(), clip.list_path.size());
        safe_output::write_output(clip.line_end.data(), clip.line_end.size());
    }
    safe_output::commit_output();
}

// Quoted for the build's shell (POSIX sh, or PowerShell on Windows), or
// named byte by byte where the console does not show a name as its own
// bytes; a name the shell cannot be given so gets no command at all.
void put_next_command() {
    NextOutputs next = next_outputs();
    std::string list = path_word(new_list_path()), hex = path_word(next.hex), script = path_word(next.script);
    if (list.empty() || hex.empty() || script.empty()) {
        std::printf(msg_fix_list_no_command, shown_path(new_list_path()).c_str());
        return;
    }
    std::string command = "wav2rom " + hex + " " + script + " " + list + " " + std::to_string(fix_rate) + " 16";
    std::printf(msg_fix_list_written, shown_path(new_list_path()).c_str(), command.c_str());
}

}  // namespace romfix
