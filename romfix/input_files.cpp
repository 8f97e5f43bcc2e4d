/*
 * Keeps the identities of the list and its clips in the shared input_ids; note_input_files must
 * run once clips is filled, before is_input_file can match anything.
 */
#include "input_files.hpp"

#include "../safe_output/same_file.hpp"
#include "state.hpp"

namespace romfix {

namespace {

void note(const char* path) {
    safe_output::FileId id;
    if (safe_output::file_id(path, id)) input_ids.insert(id);
    if (safe_output::entry_id(path, id)) input_ids.insert(id);
}

}  // namespace

void note_input_files() {
    note(list_fname);
    for (const ClipEntry& clip : clips) note(clip.name.c_str());
}

// A path that yields neither identity counts as no input.
bool is_input_file(const std::string& path) {
    safe_output::FileId id;
    if (safe_output::entry_id(path.c_str(), id) && input_ids.count(id) != 0) return true;
    return safe_output::file_id(path.c_str(), id) && input_ids.count(id) != 0;
}

}  // namespace romfix
