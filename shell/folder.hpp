// The output folder parameter of a tool that writes files into it: opened
// once for the run (safe_output/), with the signals that would leave a
// temporary file behind caught; each tool names the folder in its own texts.
#pragma once

namespace shell {

struct FolderTexts {
    const char* make;     // the folder could not be made; null: it must exist
    const char* missing;  // it is no folder files can go into
    const char* signals;  // the signals could not be caught
};

void take_folder(const char* path, const FolderTexts& texts);

}  // namespace shell
