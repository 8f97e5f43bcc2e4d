// The wav2rom page in chromium (tests/browser/drive_page.mjs) beside the
// native build on the same files: each job's clips written twice, once as the
// page is given them (picked under the name the user's system shows) and once
// under the list's bytes in a folder of the native tools' own.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tool_run.hpp"
#include "web_lists.hpp"

struct PageJob {
    std::string what;  // shown when a comparison fails
    WebList list;
    std::string lang = "en";   // the browser's language, and WAV2ROM_LANG for the native run
    bool fix = false;          // romfix on the page first, then wav2rom on what it made
    std::vector<WebClip> extra;  // clips picked that the list does not name
    std::map<std::string, std::string> files;  // clips whose bytes are not made_wav's, by name
    std::set<std::string> unpicked;  // clips the list names that neither side has
    std::string folder;       // the clips picked as this folder (input#folder), which their names start with
    bool list_picked = true;  // else the page makes the list of the picked clips
};

// What the page gave for one job.
struct PageResult {
    std::map<std::string, std::vector<std::string>> facts;  // facts.txt: each key, its values in order
    std::string console, plan, fix, hex, script;
    bool has_hex = false, has_script = false;
    std::vector<std::string> fixed;  // romfix's downloads in the page's order, one for each fact fixed_name

    std::string fact(const std::string& key) const;
    double number(const std::string& key) const;
};

// The page, named by WAV2ROM_WEB_PAGE (build-wasm's wav2rom.html), and what
// its tests lack to run: "" when they have all.
std::string web_page();
std::string page_missing();

// Whether the page was built with romfix (with libsndfile and libsoxr for WebAssembly).
bool page_holds_romfix();

// Every job through one browser, in dir/page-N (the page's files and results)
// and dir/native-N (the clips under their bytes and the list).
std::vector<PageResult> drive_page(const std::string& page, const TempDir& dir, const std::vector<PageJob>& jobs);

// The clip's bytes as the job gives them.
std::string job_clip(const PageJob& job, const WebClip& clip);

// A native tool (WAV2ROM_NATIVE, ROMFIX_NATIVE) run directly in the folder, in
// the console and language the page gives the module.
ToolResult run_native(const std::string& variable, const std::vector<std::string>& args, const std::string& folder,
                      const std::string& lang);

// The page's tests skip without chromium, node, playwright-core or the page,
// and fail so in CI.
#define REQUIRE_PAGE()                                    \
    do {                                                  \
        std::string lack = page_missing();                \
        if (!lack.empty()) {                              \
            if (in_ci()) FAIL() << lack;                  \
            GTEST_SKIP() << lack;                         \
        }                                                 \
    } while (0)
