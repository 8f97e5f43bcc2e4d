// romfix's run state: the parameters, the list's names and what became of them.
#pragma once
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "../safe_output/same_file.hpp"

namespace romfix {

// One name of the list, with what romfix makes of it.
struct ClipEntry {
    std::string name;       // as the converter reads it from the list
    std::string line_end;   // "\r\n" or "\n" as its line had, "" for a last line without one
    std::string out_name;   // the new file's name in the output folder
    std::string list_path;  // the path the new list gives wav2rom for it
};

extern const char* list_fname;   // P1: the list of clips
extern std::uint32_t fix_rate;   // P2: the rate every clip is made to
extern const char* fix_dir;      // P3: the output folder, as given
extern std::FILE* list_fp;       // the list, open while its names are read
extern std::vector<ClipEntry> clips;
extern std::set<safe_output::FileId> input_ids;  // the list's and the clips', never replaced

extern unsigned converted_clips;  // decoded, resampled and written
extern unsigned copied_clips;     // taken as they are
extern unsigned failed_clips;     // each with its message

}  // namespace romfix
