// Outside programs for the tests that check wav2rom against tools nobody here
// wrote: running them with a time limit, skipping when one is missing, and
// reading an Intel HEX file back through objcopy and srec_cat.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tool_run.hpp"

// Status of a run that was killed because it went past its time limit.
constexpr int status_timed_out = -2;

bool tool_installed(const std::string& name);
bool in_ci();

// A test that needs an outside tool skips without it, except in CI, where
// everything the tests need is installed and a missing tool is a failure.
#define REQUIRE_TOOL(name)                                                   \
    do {                                                                     \
        if (!tool_installed(name)) {                                         \
            if (in_ci()) FAIL() << (name) << " is not installed";            \
            GTEST_SKIP() << (name) << " is not installed";                   \
        }                                                                    \
    } while (0)

// Runs argv in the folder, killed after limit_seconds (status_timed_out), so
// a hang fails the test instead of blocking the suite.
ToolResult run_limited(const std::vector<std::string>& argv, const std::string& folder,
                       int limit_seconds = 120);

// wav2rom with its five parameters, through TOOL_RUNNER as run_wav2rom does.
ToolResult run_wav2rom_limited(const std::vector<std::string>& args, const std::string& folder,
                               int limit_seconds = 120);

// The bytes an Intel HEX file holds, from address 0, as objcopy reads them;
// the test fails unless srec_cat reads the very same bytes and neither tool
// complains. Needs objcopy and srec_cat (check with REQUIRE_TOOL first).
std::string hex_read_back(const TempDir& dir, const std::string& hex_name);

// The lines of a text, each with its line end.
std::vector<std::string> lines_of(const std::string& text);
