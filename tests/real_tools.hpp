// For the tests that check wav2rom against tools nobody here wrote: reading
// an Intel HEX file back through objcopy and srec_cat.
#pragma once
#include <string>
#include <vector>

#include "tool_run.hpp"

// The bytes an Intel HEX file holds, from address 0, as objcopy reads them;
// the test fails unless srec_cat reads the very same bytes and neither tool
// complains. Needs objcopy and srec_cat (check with REQUIRE_TOOL first).
std::string hex_read_back(const TempDir& dir, const std::string& hex_name);

// The lines of a text, each with its line end.
std::vector<std::string> lines_of(const std::string& text);
