// What a real browser makes of a page rom2wav wrote: tests/browser/probe_page.mjs
// run in node, driving the chromium on PATH through playwright-core.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "percent_coding.hpp"
#include "tool_run.hpp"

// The facts the probe reported: each line's first word, then its fields in order.
using ProbeFacts = std::map<std::string, std::vector<std::vector<std::string>>>;

bool browser_ready();
std::string browser_missing();

// Opens the page and saves its screenshot at shot; the test fails if the probe does.
ProbeFacts probe_page(const std::string& page, const std::string& shot);

// Opens the page and reports what it shows and leaves out (tests/browser/probe_outline.mjs):
// no player is loaded and no screenshot taken, so a page of a thousand clips is quick.
ProbeFacts probe_outline(const std::string& page);

// Opens the page in windows of each width (tests/browser/probe_fit.mjs): what
// scrolls, each header's lines, each player's place, each name's lines as the
// browser broke them; at the first width the key's colours, the bar's, and the
// headers' characters no font draws; a screenshot of each width at
// shot_prefix-WIDTH.png.
ProbeFacts probe_fit(const std::string& page, const std::string& shot_prefix,
                     const std::vector<int>& widths);

// Browser tests skip without chromium, node or playwright-core, and fail so in CI.
#define REQUIRE_BROWSER()                                                     \
    do {                                                                      \
        if (!browser_ready()) {                                               \
            if (in_ci()) FAIL() << browser_missing();                         \
            GTEST_SKIP() << browser_missing();                                \
        }                                                                     \
    } while (0)
