// The two tools that write into a folder through safe_output, each with a small
// job of its own whose files go into out/, for the tests of the folder's lock
// and of the signals.
#pragma once
#include <string>
#include <vector>

#include "tool_run.hpp"

struct FolderTool {
    const char* name;               // as the test's rows name it
    const char* variable;           // the environment variable naming the build
    std::vector<std::string> args;  // run in the test's folder, writing into out/
    const char* busy;               // its texts: the folder another run holds
    const char* lock;               // the lock file that cannot be taken
    std::vector<std::string> outputs;  // what a complete run leaves in out/
    bool optional;                  // built only where its libraries are
};

const FolderTool& rom2wav_in_folder();
const FolderTool& romfix_in_folder();

// True when the tool is built here: romfix needs libsndfile and libsoxr, and
// its variable is set only then; rom2wav is always built.
bool built(const FolderTool& tool);

// Both tools' inputs in the folder, and out/ holding one file of the user's,
// keep.txt.
void lay_out_both(const TempDir& dir);
