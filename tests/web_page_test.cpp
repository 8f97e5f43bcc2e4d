// The wav2rom page, built to WebAssembly, driven in chromium as a user drives
// it, against the native build on the same files: every download, console text
// and status the same bytes; no request beyond the page's own file and no CSP
// violation. The timings are printed as figures, never judged.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <iostream>
#include <set>
#include <sstream>

#include "hex_decoder.hpp"
#include "image_clips.hpp"
#include "page_drive.hpp"
#include "wav_writer.hpp"

namespace {

const std::string seeded_table = WEB_LISTS;

WebClip clip(const std::string& name, std::uint32_t rate, std::uint16_t channels, std::uint16_t bits,
             std::uint32_t frames, std::uint64_t seed = 1) {
    return {name, rate, channels, bits, frames, seed};
}

// The folder the page gives romfix (web/README.md).
const std::string page_fix_folder = "fixed";

PageJob job(const std::string& what, const WebList& list, const std::string& lang) {
    PageJob j;
    j.what = what;
    j.list = list;
    j.lang = lang;
    return j;
}

// Equal bytes; else where they part, with a little of each side from there,
// rather than two whole files.
testing::AssertionResult same_bytes(const std::string& page, const std::string& native) {
    if (page == native) return testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < page.size() && at < native.size() && page[at] == native[at]) ++at;
    std::size_t from = at < 40 ? 0 : at - 40;
    return testing::AssertionFailure() << "the page's " << page.size() << " bytes and the native " << native.size()
                                       << " part at byte " << at << ":\n  page:   "
                                       << testing::PrintToString(page.substr(from, 120)) << "\n  native: "
                                       << testing::PrintToString(native.substr(from, 120));
}

// The samples of each clip the script names, as its width stores them (16 bits, the kept bits on top).
std::vector<std::int32_t> stored_samples(const std::string& image, const ScriptClip& clip, unsigned bits) {
    std::string wav = clip_wav(image, clip, bits);
    std::vector<std::int32_t> samples;
    for (std::size_t at = 44; at + 1 < wav.size(); at += 2) {
        samples.push_back(static_cast<std::uint8_t>(wav[at]) | static_cast<std::uint8_t>(wav[at + 1]) << 8);
    }
    return samples;
}

// Both HEX files sound, and every sample of one within one step of the width of
// the other's: romfix's files come within 1 LSB of the native build's, and the
// stretch carries that into the image. How many differ is printed.
testing::AssertionResult within_one_step(const std::string& page_hex, const std::string& native_hex,
                                         const std::string& script, unsigned bits) {
    DecodedHex page = decode_hex(page_hex), native = decode_hex(native_hex);
    if (!page.error.empty() || !native.error.empty()) {
        return testing::AssertionFailure() << "HEX files: page " << page.error << ", native " << native.error;
    }
    const std::int32_t step = 1 << (16 - bits);
    std::size_t off = 0, all = 0;
    for (const ScriptClip& clip : script_clips(script)) {
        std::vector<std::int32_t> a = stored_samples(page.image, clip, bits), b = stored_samples(native.image, clip, bits);
        if (a.size() != b.size()) return testing::AssertionFailure() << clip.path << ": sample counts differ";
        for (std::size_t k = 0; k < a.size(); ++k) {
            if (std::abs(a[k] - b[k]) > step) {
                return testing::AssertionFailure() << clip.path << ", sample " << k << ": page " << a[k] << ", native "
                                                   << b[k] << ", more than one step of " << step << " apart";
            }
            off += a[k] != b[k];
        }
        all += a.size();
    }
    std::cout << "romfix through the page: " << off << " of " << all << " samples one step off the native image\n";
    return testing::AssertionSuccess();
}

// Where a WAV file's samples start: past the data chunk's header; npos
// without one.
std::size_t data_start(const std::string& wav) {
    for (std::size_t at = 12; at + 8 <= wav.size();) {
        std::uint32_t size = 0;
        for (int b = 3; b >= 0; --b) size = size << 8 | static_cast<std::uint8_t>(wav[at + 4 + b]);
        if (wav.compare(at, 4, "data") == 0) return at + 8;
        at += 8 + size + (size & 1);
    }
    return std::string::npos;
}

std::int32_t sample_at(const std::string& wav, std::size_t at) {
    return static_cast<std::int16_t>(static_cast<std::uint8_t>(wav[at]) | static_cast<std::uint8_t>(wav[at + 1]) << 8);
}

// One of romfix's 16-bit WAV files from the page against the native one: the
// header the same bytes, so the same sample count, and every sample within 1
// LSB. The samples that differ are counted, and the first ten printed.
testing::AssertionResult within_one_lsb(const std::string& page, const std::string& native, const std::string& name) {
    std::size_t start = data_start(native);
    if (start == std::string::npos) return testing::AssertionFailure() << name << ": the native file has no data chunk";
    if (page.compare(0, start, native, 0, start) != 0) {
        return testing::AssertionFailure() << name << ": the headers differ\n"
                                           << same_bytes(page.substr(0, start), native.substr(0, start)).message();
    }
    if (page.size() != native.size()) {
        return testing::AssertionFailure() << name << ": " << page.size() << " bytes, natively " << native.size();
    }
    std::size_t off = 0;
    for (std::size_t at = start; at + 1 < native.size(); at += 2) {
        std::int32_t a = sample_at(page, at), b = sample_at(native, at);
        if (std::abs(a - b) > 1) {
            return testing::AssertionFailure() << name << ", sample " << (at - start) / 2 << ": page " << a
                                               << ", native " << b << ", more than 1 LSB apart";
        }
        if (a != b && ++off <= 10) {
            std::cout << name << ", sample " << (at - start) / 2 << ": page " << a << ", native " << b << "\n";
        }
    }
    std::cout << name << ": " << off << " of " << (native.size() - start) / 2 << " samples 1 LSB off the native file\n";
    return testing::AssertionSuccess();
}

// The names of romfix's new list: each line's name from its folder on.
std::vector<std::string> fixed_names(const std::string& list) {
    std::vector<std::string> names;
    std::istringstream lines(list);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) names.push_back(line.substr(line.find_last_of('/') + 1));
    }
    return names;
}

// romfix's downloads: each clip of its new list in order, then the list, under
// the names romfix gave them as the user's system shows them; each clip
// within 1 LSB of the native romfix's file of that name, the list the same bytes.
void expect_fixed_downloads(const PageResult& page, const std::string& native_fixed, const std::string& note) {
    std::string list = read_file(native_fixed + "/list.txt");
    std::vector<std::string> names = fixed_names(list), shown;
    for (const std::string& name : names) shown.push_back(picked_name(name));
    shown.push_back("list.txt");
    auto given = page.facts.find("fixed_name");
    ASSERT_EQ(given == page.facts.end() ? std::vector<std::string>{} : given->second, shown)
        << note << ": romfix's downloads";
    for (std::size_t k = 0; k < names.size(); ++k) {
        EXPECT_TRUE(within_one_lsb(page.fixed[k], read_file(native_fixed + "/" + names[k]), shown[k])) << note;
    }
    EXPECT_TRUE(same_bytes(page.fixed.back(), list)) << note << ": romfix's list";
}

// One comparison's words for a failure: the job, and how to run it again.
std::string about(const PageJob& job, const std::string& rerun) {
    return job.what + " (" + std::to_string(job.list.rate) + " Hz, " + std::to_string(job.list.width) + " bits, " +
           job.lang + ")" + rerun;
}

// The page gave nothing beyond its file: no request, no CSP violation, no error.
void expect_clean(const PageResult& page, const std::string& note) {
    EXPECT_EQ(page.facts.count("request"), 0u) << note << ": " << testing::PrintToString(page.facts.at("request"));
    EXPECT_EQ(page.facts.count("csp"), 0u) << note << ": " << testing::PrintToString(page.facts.at("csp"));
    EXPECT_EQ(page.facts.count("error"), 0u) << note << ": " << testing::PrintToString(page.facts.at("error"));
}

// wav2rom natively on the list the native folder holds: the page's status,
// console text and both files the same bytes; after a failure, no download.
void expect_native_wav2rom(const PageJob& job, const PageResult& page, const std::string& native_dir,
                           const std::string& list, const std::string& note) {
    std::string rate = std::to_string(job.list.rate), width = std::to_string(job.list.width);
    ToolResult native = run_native("WAV2ROM_NATIVE", {"o.hex", "s.txt", list, rate, width}, native_dir, job.lang);
    EXPECT_EQ(page.fact("status"), std::to_string(native.status)) << note;
    EXPECT_TRUE(same_bytes(page.console, native.out)) << note << ": the console of wav2rom";
    if (native.status == 0) {
        ASSERT_TRUE(page.has_hex && page.has_script) << note << ": the page offers no download";
        EXPECT_TRUE(same_bytes(page.hex, read_file(native_dir + "/o.hex"))) << note << ": the HEX file";
        EXPECT_TRUE(same_bytes(page.script, read_file(native_dir + "/s.txt"))) << note << ": the script";
    } else {
        EXPECT_FALSE(page.has_hex || page.has_script) << note << ": a download offered after a failure";
    }
}

// romplan natively on the list: the report the page shows at once.
void expect_native_plan(const PageJob& job, const PageResult& page, const std::string& native_dir,
                        const std::string& note) {
    std::string rate = std::to_string(job.list.rate), width = std::to_string(job.list.width);
    ToolResult native = run_native("ROMPLAN_NATIVE", {"list.txt", rate, width}, native_dir, job.lang);
    EXPECT_TRUE(same_bytes(page.plan, native.out)) << note << ": romplan's report";
}

void expect_native(const std::vector<PageJob>& jobs, const std::vector<PageResult>& pages, const TempDir& dir,
                   const std::string& rerun = "") {
    ASSERT_EQ(pages.size(), jobs.size());
    for (std::size_t k = 0; k < jobs.size(); ++k) {
        std::string native_dir = dir / ("native-" + std::to_string(k)), note = about(jobs[k], rerun);
        expect_clean(pages[k], note);
        expect_native_plan(jobs[k], pages[k], native_dir, note);
        expect_native_wav2rom(jobs[k], pages[k], native_dir, "list.txt", note);
    }
}

// Lists of the table through the page, every other one in Japanese.
std::vector<PageJob> table_jobs(const std::vector<WebList>& lists, const std::string& what) {
    std::vector<PageJob> jobs;
    for (std::size_t k = 0; k < lists.size(); ++k) {
        jobs.push_back(job(what + " list " + std::to_string(k + 1), lists[k], k % 2 ? "ja" : "en"));
    }
    return jobs;
}

// ---- The seeded table in the tree ----

TEST(WebTable, TheSeededTableIsTheGeneratorsOutput) {
    std::string text = read_file(seeded_table);
    EXPECT_EQ(text, table_text(random_lists(27, 24)))
        << "remake it: " MAKE_WEB_LISTS " >tests/web/lists.txt";
    EXPECT_EQ(table_text(table_lists(text)), text);
}

// The table reaches what the page must get right: every width, both line ends,
// names in ASCII, UTF-8 and code page 932, stereo and 8-bit clips.
TEST(WebTable, TheSeededTableHoldsEveryKindOfClipAndList) {
    std::set<unsigned> widths;
    std::set<bool> line_ends;
    std::set<std::string> kinds;
    for (const WebList& list : table_lists(read_file(seeded_table))) {
        widths.insert(list.width);
        line_ends.insert(list.crlf);
        for (const WebClip& c : list.clips) {
            std::string utf8;
            bool ascii = std::all_of(c.name.begin(), c.name.end(), [](char ch) { return (ch & 0x80) == 0; });
            kinds.insert(ascii ? "ascii" : converted_whole("UTF-8", "UTF-8", c.name, utf8) ? "utf-8" : "cp932");
            kinds.insert(c.channels == 2 ? "stereo" : "mono");
            kinds.insert(c.bits == 8 ? "8-bit" : "16-bit");
        }
    }
    EXPECT_EQ(widths, (std::set<unsigned>{8, 12, 16}));
    EXPECT_EQ(line_ends.size(), 2u);
    EXPECT_EQ(kinds, (std::set<std::string>{"ascii", "utf-8", "cp932", "stereo", "mono", "8-bit", "16-bit"}));
}

// ---- The page against the native build ----

TEST(WebPage, TheSeededTableGivesTheNativeBytes) {
    REQUIRE_PAGE();
    TempDir dir;
    std::vector<PageJob> jobs = table_jobs(table_lists(read_file(seeded_table)), "seeded");
    std::vector<PageResult> pages = drive_page(web_page(), dir, jobs);
    expect_native(jobs, pages, dir);
    std::vector<double> ready;
    for (const PageResult& page : pages) ready.push_back(page.number("ready_ms"));
    std::sort(ready.begin(), ready.end());
    std::cout << "figures: the page ready " << ready.front() << " to " << ready.back() << " ms after navigation, "
              << ready[ready.size() / 2] << " ms the median, over " << ready.size() << " loads\n";
}

// Lists no one has seen before: the seed is printed with every failure, and
// WAV2ROM_WEB_SEED runs that table again.
TEST(WebPage, ATableOfNewRandomListsGivesTheNativeBytes) {
    REQUIRE_PAGE();
    const char* given = std::getenv("WAV2ROM_WEB_SEED");
    std::uint64_t seed = given ? std::stoull(given) : static_cast<std::uint64_t>(std::time(nullptr));
    std::string rerun = "; run again with WAV2ROM_WEB_SEED=" + std::to_string(seed);
    std::cout << "random lists from seed " << seed << "\n";
    TempDir dir;
    std::vector<PageJob> jobs = table_jobs(random_lists(seed, 12), "seed " + std::to_string(seed));
    expect_native(jobs, drive_page(web_page(), dir, jobs), dir, rerun);
}

TEST(WebPage, CasesGiveTheNativeBytes) {
    REQUIRE_PAGE();
    const WebClip hello = clip("hello.wav", 16000, 1, 16, 11000, 3);
    const WebClip stereo8 = clip("two.wav", 22050, 2, 8, 7001, 4);
    const std::vector<WebClip> japanese = {clip("音声1.wav", 16000, 1, 16, 3000, 5), clip("ｱｲｳ.wav", 8000, 2, 8, 2500, 6),
                                           clip("表示とソフト.wav", 24000, 1, 16, 999, 7)};
    std::vector<WebClip> japanese_cp932 = japanese;
    // 表 and ソ end in 0x5C, a backslash to a reader that takes the bytes for ASCII.
    for (WebClip& c : japanese_cp932) c.name = cp932(c.name);
    Wav deep;
    deep.bits = 24;
    deep.data = std::string(300, '\x11');

    std::vector<PageJob> jobs = {
        job("Japanese names in UTF-8", {8000, 16, true, japanese}, "ja"),
        job("Japanese names in code page 932", {8000, 12, true, japanese_cp932}, "ja"),
        job("names in both encodings in one list",
            {11025, 8, false, {clip("テスト.wav", 22050, 1, 16, 4000, 8), clip(cp932("準備.wav"), 44100, 1, 8, 9000, 9), hello}},
            "en"),
        job("8 bits", {8000, 8, true, {hello, stereo8}}, "en"),
        job("12 bits", {8000, 12, true, {hello, stereo8}}, "en"),
        job("16 bits", {8000, 16, true, {hello, stereo8}}, "en"),
        job("12 bits, an odd last sample dropped", {8000, 12, false, {clip("odd.wav", 8000, 1, 16, 1001, 10)}}, "ja"),
        job("a clip below the rate, refused after one that converts",
            {16000, 16, true, {hello, clip("low.wav", 11025, 1, 16, 500, 11)}}, "en"),
        job("a 24-bit clip, refused", {8000, 8, true, {hello, clip("deep.wav", 8000, 1, 24, 100)}}, "en"),
        job("a clip the list names and the user did not pick",
            {8000, 8, true, {hello, clip("absent.wav", 8000, 1, 16, 100, 13)}}, "ja"),
        job("a clip picked that the list does not name", {8000, 16, true, {hello}}, "en"),
        job("the clips picked as a folder, the list naming them in it",
            {8000, 16, true, {clip("voices/声1.wav", 16000, 1, 16, 2000, 15), clip(cp932("voices/表.wav"), 8000, 1, 8, 900, 16)}},
            "ja"),
        // The page's own list: the picked files in their order, in UTF-8, each line ending in LF.
        // A name that starts with U+FEFF, which a decoder takes for a byte order mark.
        job("a name that starts with U+FEFF", {8000, 8, true, {hello, clip("\xEF\xBB\xBFmark.wav", 8000, 1, 16, 600, 20)}}, "en"),
        job("no list picked", {8000, 12, false, {clip("b.wav", 16000, 1, 16, 700, 17), clip("音声.wav", 8000, 2, 16, 800, 18),
                                                 clip("a.wav", 11025, 1, 8, 900, 19)}}, "en"),
    };
    jobs[8].files = {{"deep.wav", wav_bytes(deep)}};
    jobs[9].unpicked = {"absent.wav"};
    jobs[10].extra = {clip("spare.wav", 8000, 1, 16, 100, 14)};
    jobs[11].folder = "voices";
    jobs[13].list_picked = false;
    TempDir dir;
    expect_native(jobs, drive_page(web_page(), dir, jobs), dir);
}

// romfix on the page, then wav2rom on what it made, against both run natively:
// clips at 44100 stereo (and one at 22050) that romfix makes mono at the rate.
TEST(WebPage, AListRomfixFixesConvertsAsNatively) {
    REQUIRE_PAGE();
    if (std::getenv("ROMFIX_NATIVE") == nullptr) {
        if (in_ci()) FAIL() << "no native romfix to compare with (libsndfile and libsoxr)";
        GTEST_SKIP() << "no native romfix to compare with (libsndfile and libsoxr)";
    }
    if (!page_holds_romfix()) {
        if (in_ci()) FAIL() << "the page holds no romfix (no WebAssembly libsndfile and libsoxr)";
        GTEST_SKIP() << "the page holds no romfix (cmake/wasm-libs/build)";
    }
    std::vector<PageJob> jobs = {
        job("romfix, then wav2rom",
            {8000, 8, true, {clip("stereo.wav", 44100, 2, 16, 30000, 21), clip("声.wav", 44100, 2, 16, 9000, 22),
                             clip("half.wav", 22050, 1, 8, 5000, 23)}},
            "en"),
        job("romfix in Japanese, then wav2rom at 12 bits",
            {11025, 12, false, {clip("a.wav", 44100, 2, 16, 20000, 24), clip(cp932("音.wav"), 48000, 2, 16, 7000, 25)}},
            "ja"),
    };
    for (PageJob& j : jobs) j.fix = true;
    TempDir dir;
    std::vector<PageResult> pages = drive_page(web_page(), dir, jobs);
    ASSERT_EQ(pages.size(), jobs.size());
    for (std::size_t k = 0; k < jobs.size(); ++k) {
        std::string native_dir = dir / ("native-" + std::to_string(k)), note = about(jobs[k], "");
        const std::string& fixed = page_fix_folder;
        ToolResult romfix =
            run_native("ROMFIX_NATIVE", {"list.txt", std::to_string(jobs[k].list.rate), fixed}, native_dir, jobs[k].lang);
        ASSERT_EQ(romfix.status, 0) << note << romfix.out;
        expect_clean(pages[k], note);
        EXPECT_TRUE(same_bytes(pages[k].fix, romfix.out)) << note << ": romfix's report";
        expect_fixed_downloads(pages[k], native_dir + "/" + fixed, note);
        std::string rate = std::to_string(jobs[k].list.rate), width = std::to_string(jobs[k].list.width);
        ToolResult native = run_native("WAV2ROM_NATIVE", {"o.hex", "s.txt", fixed + "/list.txt", rate, width},
                                       native_dir, jobs[k].lang);
        ASSERT_EQ(native.status, 0) << note << native.out;
        EXPECT_EQ(pages[k].fact("status"), "0") << note;
        EXPECT_TRUE(same_bytes(pages[k].console, native.out)) << note << ": the console of wav2rom";
        EXPECT_TRUE(same_bytes(pages[k].script, read_file(native_dir + "/s.txt"))) << note << ": the script";
        EXPECT_TRUE(within_one_step(pages[k].hex, read_file(native_dir + "/o.hex"), pages[k].script, jobs[k].list.width))
            << note;
    }
}

// The time of a native run, its process start included.
double timed_ms(const std::function<ToolResult()>& run, ToolResult& result) {
    auto started = std::chrono::steady_clock::now();
    result = run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

// Clips of 16 MB in all: the bytes as natively, and the figures printed: the
// page's readiness, its step from the click to the map (wav2rom, then rom2wav),
// and the same two runs natively, each with its process start.
TEST(WebPage, SixteenMegabytesOfClipsConvertAsNatively) {
    REQUIRE_PAGE();
    WebList list{44100, 8, true, {}};
    for (std::uint64_t k = 0; k < 8; ++k) {
        list.clips.push_back(clip("big" + std::to_string(k + 1) + ".wav", 44100, 1, 16, 1u << 20, 30 + k));
    }
    std::vector<PageJob> jobs = {job("16 MB of clips", list, "en")};
    TempDir dir;
    std::vector<PageResult> pages = drive_page(web_page(), dir, jobs);
    ASSERT_EQ(pages.size(), 1u);
    const std::string native_dir = dir / "native-0";
    ToolResult wav2rom, rom2wav;
    double wav2rom_ms = timed_ms(
        [&] { return run_native("WAV2ROM_NATIVE", {"n.hex", "n.txt", "list.txt", "44100", "8"}, native_dir, "en"); },
        wav2rom);
    ASSERT_EQ(wav2rom.status, 0) << wav2rom.out;
    std::filesystem::create_directory(native_dir + "/map");
    double rom2wav_ms = timed_ms(
        [&] { return run_native("ROM2WAV_NATIVE", {"n.hex", "n.txt", "8", "map"}, native_dir, "en"); }, rom2wav);
    ASSERT_EQ(rom2wav.status, 0) << rom2wav.out;
    expect_clean(pages[0], jobs[0].what);
    expect_native_wav2rom(jobs[0], pages[0], native_dir, "list.txt", jobs[0].what);

    double page_ms = pages[0].number("convert_page_ms"), status_ms = pages[0].number("convert_status_ms");
    std::cout << "figures: the page ready " << pages[0].number("ready_ms") << " ms after navigation; 16 MB of clips: "
              << "from the click to wav2rom's status " << status_ms << " ms, to the map " << page_ms
              << " ms in the page (" << pages[0].number("convert_wall_ms") << " ms as the driver saw it); natively "
              << "wav2rom " << wav2rom_ms << " ms and rom2wav " << rom2wav_ms << " ms, each with its process start: "
              << status_ms / wav2rom_ms << " times wav2rom's, the whole step " << page_ms / (wav2rom_ms + rom2wav_ms)
              << " times both\n";
    RecordProperty("convert_status_ms", std::to_string(status_ms));
    RecordProperty("ready_ms", std::to_string(pages[0].number("ready_ms")));
    RecordProperty("convert_page_ms", std::to_string(page_ms));
    RecordProperty("native_wav2rom_ms", std::to_string(wav2rom_ms));
    RecordProperty("native_rom2wav_ms", std::to_string(rom2wav_ms));
}

}  // namespace
