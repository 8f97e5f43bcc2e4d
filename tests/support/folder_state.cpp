/*
 * Maps each entry directly inside a folder to a text of its kind or contents, so two states
 * compare with ==.
 */
#include "folder_state.hpp"

#include <filesystem>

#include "tool_run.hpp"

namespace fs = std::filesystem;

std::map<std::string, std::string> folder_state(const std::string& folder) {
    std::map<std::string, std::string> state;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        // The link itself is asked about, not its target, so a link to a file is never recorded as
        // that file's bytes.
        fs::file_status st = entry.symlink_status();
        if (fs::is_symlink(st)) {
            state[name] = "link to " + fs::read_symlink(entry.path()).string();
        } else if (fs::is_regular_file(st)) {
            state[name] = read_file(entry.path().string());
        } else if (fs::is_directory(st)) {
            state[name] = "folder";
        } else if (fs::is_fifo(st)) {
            state[name] = "fifo";
        } else {
            state[name] = "other";
        }
    }
    return state;
}
