// Everything that stands in a folder, to compare before and after a run.
#pragma once
#include <map>
#include <string>

// Each entry's name and what it is: a file's bytes, "link to " and a link's
// target, "folder", "fifo" or "other". Only plain files are read, so a FIFO
// never blocks.
std::map<std::string, std::string> folder_state(const std::string& folder);
