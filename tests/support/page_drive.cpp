/*
 * Runs a batch of jobs through the web page and lays out the same input for the native tools.
 * drive_page first writes each job's two folders and gathers their descriptions in jobs.json, then
 * starts node once for the whole batch, and last reads each job's result files back. The folder
 * number ties a job to its result, so results come in the order of the jobs. run_native is
 * separate: the caller points it at a native folder that drive_page has filled.
 */
#include "page_drive.hpp"

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include "percent_coding.hpp"

namespace {

const std::string driver_dir = BROWSER_DIR;

// Bytes from 0x80 up pass through unchanged, so the text must already be UTF-8 for the JSON to be
// valid. Control characters become four-digit escapes: a line feed, 0x0A, gives 00 and then the
// digits 0 and a.
std::string json_string(const std::string& utf8) {
    std::string out = "\"";
    for (unsigned char c : utf8) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            static const char digits[] = "0123456789abcdef";
            out += "\\u00";
            out += digits[c >> 4];
            out += digits[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string locale_of(const std::string& lang) { return lang == "ja" ? "ja-JP" : "en-US"; }

// The clips the user picks: those the list names, each once, then the others.
std::vector<WebClip> picked(const PageJob& job) {
    std::vector<WebClip> out;
    std::set<std::string> seen;
    for (const std::vector<WebClip>* clips : {&job.list.clips, &job.extra}) {
        for (const WebClip& c : *clips) {
            // The unpicked test comes first and covers the extra clips too. Of two clips with one
            // name the earlier wins, so a clip of the list hides an extra one of the same name.
            if (!job.unpicked.count(c.name) && seen.insert(c.name).second) out.push_back(c);
        }
    }
    return out;
}

// The file, with the folders its name goes through.
void write_into(const std::string& folder, const std::string& name, const std::string& bytes) {
    std::filesystem::path path = std::filesystem::path(folder) / name;
    std::filesystem::create_directories(path.parent_path());
    write_file(path.string(), bytes);
}

// Writes the job's files for both sides; its entry of JOBS.json.
std::string prepared(const PageJob& job, const std::string& page_dir, const std::string& native_dir) {
    std::filesystem::create_directory(page_dir);
    std::filesystem::create_directory(native_dir);
    std::string clips;
    std::size_t k = 0;
    for (const WebClip& c : picked(job)) {
        std::string bytes = job_clip(job, c);
        write_into(native_dir, c.name, bytes);
        if (!job.folder.empty()) {
            // In folder mode the page is handed the folder as a whole, so the clip keeps its
            // picked name on disk and gets no entry of its own; the "clips" array stays empty.
            write_into(page_dir, picked_name(c.name), bytes);
            continue;
        }
        // Clips picked singly lie under plain numbered names, and the name the page should see
        // travels beside the path in the JSON. The native folder holds the same bytes under
        // c.name.
        std::string file = page_dir + "/clip-" + std::to_string(++k) + ".wav";
        write_file(file, bytes);
        clips += std::string(clips.empty() ? "" : ",") + "{\"path\":" + json_string(file) +
                 ",\"name\":" + json_string(picked_name(c.name)) + "}";
    }
    write_file(page_dir + "/list.txt", list_bytes(job.list));
    write_file(native_dir + "/list.txt", list_bytes(job.list));
    std::string folder = job.folder.empty() ? "null" : json_string(page_dir + "/" + job.folder);
    // The list file is written for both sides in either case; null here only keeps it from being
    // picked on the page.
    std::string list = job.list_picked ? json_string(page_dir + "/list.txt") : "null";
    return "{\"out\":" + json_string(page_dir) + ",\"locale\":\"" + locale_of(job.lang) + "\",\"clips\":[" + clips +
           "],\"folder\":" + folder + ",\"list\":" + list + ",\"rate\":\"" + std::to_string(job.list.rate) +
           "\",\"width\":\"" + std::to_string(job.list.width) + "\",\"fix\":" + (job.fix ? "true" : "false") + "}";
}

// A missing file reads as an empty one; found is how a caller tells the two apart.
std::string read_if(const std::string& path, bool* found = nullptr) {
    bool there = std::filesystem::exists(path);
    if (found) *found = there;
    return there ? read_file(path) : "";
}

PageResult result_in(const std::string& page_dir) {
    PageResult r;
    std::istringstream lines(read_if(page_dir + "/facts.txt"));
    for (std::string line; std::getline(lines, line);) {
        std::size_t space = line.find(' ');
        // Only the first space divides key from value. "fixed_name a%20b" adds "a b" under
        // fixed_name, and a line without a space adds an empty value, so the key still counts as
        // reported.
        r.facts[line.substr(0, space)].push_back(space == std::string::npos ? "" : percent_decoded(line.substr(space + 1)));
    }
    r.console = read_if(page_dir + "/console.txt");
    r.plan = read_if(page_dir + "/plan.txt");
    r.fix = read_if(page_dir + "/fix.txt");
    r.hex = read_if(page_dir + "/hex", &r.has_hex);
    r.script = read_if(page_dir + "/script", &r.has_script);
    auto names = r.facts.find("fixed_name");
    std::size_t count = names == r.facts.end() ? 0 : names->second.size();
    // The files are numbered from 1, one for each fixed_name fact. A missing one leaves an empty
    // string, which keeps fixed in step with the names.
    for (std::size_t k = 1; k <= count; ++k) r.fixed.push_back(read_if(page_dir + "/fixed-" + std::to_string(k)));
    return r;
}

}  // namespace

std::string PageResult::fact(const std::string& key) const {
    auto found = facts.find(key);
    return found == facts.end() || found->second.empty() ? "" : found->second.front();
}

// A missing or empty fact gives -1. Other text must start with a number, or std::stod throws.
double PageResult::number(const std::string& key) const {
    std::string value = fact(key);
    return value.empty() ? -1 : std::stod(value);
}

std::string web_page() {
    const char* page = std::getenv("WAV2ROM_WEB_PAGE");
    return page ? page : "";
}

std::string page_missing() {
    if (!tool_installed("chromium")) return "chromium is not installed (Debian package chromium)";
    if (!tool_installed("node")) return "node is not installed (Debian package nodejs)";
    if (!std::filesystem::exists(driver_dir + "/node_modules/playwright-core")) {
        return "playwright-core is not installed: npm ci --prefix tests/browser";
    }
    // The unset variable is told apart before the file is looked for, so each case gets its own
    // remedy in the message.
    if (web_page().empty()) return "WAV2ROM_WEB_PAGE names no page (configure with -DWAV2ROM_WASM_DIR=build-wasm)";
    if (!std::filesystem::exists(web_page())) {
        return web_page() + " is not built (emcmake cmake -S . -B build-wasm && cmake --build build-wasm)";
    }
    return "";
}

// romfix's module stands in the page as its wasm's data block (web/README.md).
bool page_holds_romfix() { return read_file(web_page()).find("id=\"wasm-romfix\"") != std::string::npos; }

// Looked up by the clip's name in the list, not by the name the page is shown. Bytes given in
// job.files win over the generated WAV.
std::string job_clip(const PageJob& job, const WebClip& clip) {
    auto given = job.files.find(clip.name);
    return given == job.files.end() ? made_wav(clip) : given->second;
}

std::vector<PageResult> drive_page(const std::string& page, const TempDir& dir, const std::vector<PageJob>& jobs) {
    std::string entries;
    for (std::size_t k = 0; k < jobs.size(); ++k) {
        std::string n = std::to_string(k);
        entries += std::string(k ? "," : "") + prepared(jobs[k], dir / ("page-" + n), dir / ("native-" + n));
    }
    write_file(dir / "jobs.json", "{\"page\":" + json_string(page) + ",\"jobs\":[" + entries + "]}");
    // The time limit grows with the batch, as one node process handles all of it: 3 jobs get 120 +
    // 90 = 210.
    ToolResult r = run_limited({"node", driver_dir + "/drive_page.mjs", dir / "jobs.json"}, driver_dir,
                               120 + 30 * static_cast<int>(jobs.size()));
    // A failed driver fails the test but does not stop here. There is still one result for each
    // job, with empty fields where no file was written, so callers can index by job.
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    std::vector<PageResult> results;
    for (std::size_t k = 0; k < jobs.size(); ++k) results.push_back(result_in(dir / ("page-" + std::to_string(k))));
    return results;
}

ToolResult run_native(const std::string& variable, const std::vector<std::string>& args, const std::string& folder,
                      const std::string& lang) {
    // env takes the first word without an equals sign as the command, so both settings must stand
    // before the tool's path.
    std::vector<std::string> argv = {"env", "WAV2ROM_CONSOLE=utf-8", "WAV2ROM_LANG=" + lang, tool_path(variable)};
    argv.insert(argv.end(), args.begin(), args.end());
    return run_limited(argv, folder);
}
