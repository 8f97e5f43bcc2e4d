/*
 * Builds each clip's list_path from the output folder and its out_name, so the names must be
 * settled first. The joined path is tried first, and the relative one, which asks the file system,
 * only when that does not fit.
 */
#include "list_paths.hpp"

#include <filesystem>
#include <string>
#include <system_error>

#include "../image/list_rules.hpp"
#include "../safe_output/platform.hpp"
#include "../shell/failure.hpp"
#include "../text/romfix_messages.hpp"
#include "console_names.hpp"
#include "state.hpp"

namespace romfix {

using shell::fail;

namespace fs = std::filesystem;

namespace {

// Keeps the bytes new_list_path points to; the next call replaces them.
std::string list_path_text;

std::string joined(const std::string& name) {
    std::string path = fix_dir;
    if (!safe_output::ends_in_separator(fix_dir)) path += '/';
    return path + name;
}

// Empty is refused because relative_path returns it on an error.
bool fits(const std::string& path) {
    return !path.empty() && path[0] != '/' && path.size() <= rules::max_wav_name;
}

// The folder's parent is there (the folder itself may not be yet), so the
// canonical path follows its links as the system will when wav2rom opens it.
std::string relative_path(const std::string& path) {
    std::error_code ec;
    fs::path here = fs::current_path(ec);
    if (ec) return "";
    fs::path absolute = fs::absolute(path, ec);
    if (ec) return "";
    fs::path relative = fs::relative(absolute, here, ec);
    if (ec) return "";
    return relative.generic_string();
}

// From /tmp, the folder /tmp/out and a.wav join to /tmp/out/a.wav, refused for its leading slash,
// so out/a.wav is returned.
std::string checked_path(unsigned number, const ClipEntry& clip) {
    std::string path = joined(clip.out_name);
    if (fits(path)) return path;
    std::string relative = relative_path(path);
    if (fits(relative)) return relative;
    const char* msg = path[0] == '/' ? msg_fix_path_slash : msg_fix_path_long;
    fail(msg, number, shown_path(path).c_str());
}

}  // namespace

void make_list_paths() {
    std::string dir = fix_dir;
    // A CR or LF in the folder would break the line of each path in the list.
    if (dir.find_first_of("\r\n") != std::string::npos) fail(msg_fix_path_line_end, shown_path(fix_dir).c_str());
    for (unsigned k = 0; k < clips.size(); ++k) clips[k].list_path = checked_path(k + 1, clips[k]);
}

const char* new_list_path() {
    list_path_text = joined("list.txt");
    return list_path_text.c_str();
}

}  // namespace romfix
