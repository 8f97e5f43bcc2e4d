// A tool run held in its first write to a temporary file (tests/shims/hold_in_write.cpp
// preloaded, or for the WebAssembly build its twin hold_in_write.js given to node),
// so that a test can act while the run holds its folder, with no timing.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "tool_run.hpp"

struct HeldRun {
    pid_t pid = -1;
    std::string out_path;  // its standard output, in the capture folder
};

// Starts the tool (a native Linux build, or a WebAssembly one) in the folder held so,
// WAV2ROM_CONSOLE=cp932, every signal at its default and unblocked and no core
// file; returns once it is held, or with pid -1 (the test failed) when it ended
// before, or a minute passed.
HeldRun start_held(const std::string& tool, const std::vector<std::string>& args,
                   const std::string& folder, const TempDir& capture);

