/*
 * Starts one of three node scripts on a page and parses what it prints into facts. The probe_
 * functions only build the command line; run_probe does the running, the status check and the
 * parsing for them.
 */
#include "page_probe.hpp"

#include <filesystem>
#include <sstream>

namespace {

const std::string probe_dir = BROWSER_DIR;

}  // namespace

std::string browser_missing() {
    if (!tool_installed("chromium")) return "chromium is not installed (Debian package chromium)";
    if (!tool_installed("node")) return "node is not installed (Debian package nodejs)";
    if (!std::filesystem::exists(probe_dir + "/node_modules/playwright-core")) {
        return "playwright-core is not installed: npm ci --prefix tests/browser";
    }
    return "";
}

bool browser_ready() { return browser_missing().empty(); }

namespace {

ProbeFacts run_probe(const std::vector<std::string>& argv) {
    ToolResult r = run_limited(argv, probe_dir, 180);
    // This does not end the function: facts printed before a failure are still returned.
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    ProbeFacts facts;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        std::vector<std::string> fields;
        // Fields are split at white space and kept as printed, so "name a%20b 3" adds the fields
        // "a%20b" and "3" under "name", still encoded. A repeated key gains another entry.
        for (std::string w; words >> w;) fields.push_back(w);
        facts[key].push_back(fields);
    }
    return facts;
}

}  // namespace

ProbeFacts probe_page(const std::string& page, const std::string& shot) {
    return run_probe({"node", probe_dir + "/probe_page.mjs", page, shot});
}

ProbeFacts probe_outline(const std::string& page) {
    return run_probe({"node", probe_dir + "/probe_outline.mjs", page});
}

ProbeFacts probe_fit(const std::string& page, const std::string& shot_prefix,
                     const std::vector<int>& widths) {
    std::vector<std::string> argv = {"node", probe_dir + "/probe_fit.mjs", page, shot_prefix};
    // The widths follow the prefix in the caller's order, which matters because the first one is
    // treated specially.
    for (int w : widths) argv.push_back(std::to_string(w));
    return run_probe(argv);
}
