// romfix's tests' shared steps: the tools run in a folder, and the files they write read.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tool_run.hpp"

inline ToolResult run_romfix(const std::vector<std::string>& args, const std::string& folder,
                             int limit_seconds = 120) {
    return run_tool(tool_path("ROMFIX"), args, folder, limit_seconds);
}

// The lines of romfix's report that start with the UTF-8 text, each without its CR LF.
std::vector<std::string> report_lines(const std::string& out, const std::string& utf8_start);

// The samples of a WAV file romfix wrote; the test fails unless it is exactly
// a 44-byte header (RIFF, WAVE, a 16-byte mono 16-bit PCM fmt chunk at the
// rate, data) and its samples.
std::vector<std::int16_t> fixed_samples(const std::string& bytes, std::uint32_t rate);

// The names in the folder that are not finished files: temporaries of a run.
std::vector<std::string> unfinished_in(const std::string& folder);
