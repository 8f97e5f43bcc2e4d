#include "new_list.hpp"

#include <cstdio>
#include <string>

#include "../image/name_chars.hpp"
#include "../image/shell_quote.hpp"
#include "../safe_output/output_file.hpp"
#include "../text/romfix_messages.hpp"
#include "list_paths.hpp"
#include "shown_name.hpp"
#include "state.hpp"

namespace {

const OutputTexts list_texts = {&msg_fix_listout_fopen, &msg_fix_listout_fwrite, &msg_fix_listout_close,
                                &msg_fix_listout_rename};

// The output folder as given, without the separators that end it, so that
// ".hex" names a file beside it rather than in it.
std::string folder_stem() {
    std::string dir = fix_dir;
    while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    return dir;
}

}  // namespace

void write_new_list() {
    name_output("list.txt");
    open_output(list_texts);
    for (const ClipEntry& clip : clips) {
        write_output(clip.list_path.data(), clip.list_path.size());
        write_output(clip.line_end.data(), clip.line_end.size());
    }
    commit_output();
}

// Quoted for the build's shell (POSIX sh, or PowerShell on Windows); a folder
// whose name does not show as its own bytes gets no command at all.
void put_next_command() {
    std::string stem = folder_stem();
    if (!name_printable(new_list_path())) {
        std::printf(msg_fix_list_no_command, shown_name(new_list_path()).c_str());
        return;
    }
    std::string command = "wav2rom " + shell_quoted(stem + ".hex") + " " + shell_quoted(stem + ".txt") +
                          " " + shell_quoted(new_list_path()) + " " + std::to_string(fix_rate) + " 16";
    std::printf(msg_fix_list_written, new_list_path(), command.c_str());
}
