#include "new_list.hpp"

#include <cstdio>
#include <string>

#include "../names/name_chars.hpp"
#include "../names/path_parts.hpp"
#include "../names/shell_quote.hpp"
#include "../names/shown_name.hpp"
#include "../safe_output/output_file.hpp"
#include "../safe_output/platform.hpp"
#include "../text/romfix_messages.hpp"
#include "list_paths.hpp"
#include "state.hpp"

namespace romfix {

namespace {

const safe_output::OutputTexts list_texts = {&msg_fix_listout_fopen, &msg_fix_listout_fwrite, &msg_fix_listout_close,
                                &msg_fix_listout_rename};

// The output folder as given, without the separators that end it, so that
// ".hex" names a file beside it rather than in it.
std::string folder_stem() {
    return names::without_end_separators(fix_dir, safe_output::platform_step, names::Separators::either);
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

// Quoted for the build's shell (POSIX sh, or PowerShell on Windows); a folder
// whose name does not show as its own bytes gets no command at all.
void put_next_command() {
    std::string stem = folder_stem();
    if (!names::name_printable(new_list_path())) {
        std::printf(msg_fix_list_no_command, names::console_shown(new_list_path()).c_str());
        return;
    }
    std::string command = "wav2rom " + names::shell_quoted(stem + ".hex") + " " +
                          names::shell_quoted(stem + ".txt") + " " + names::shell_quoted(new_list_path()) + " " +
                          std::to_string(fix_rate) + " 16";
    std::printf(msg_fix_list_written, new_list_path(), command.c_str());
}

}  // namespace romfix
