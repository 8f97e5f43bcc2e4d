// rom2wav's index.html: the bytes it holds, and what a real browser makes of it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>

#include "page_probe.hpp"
#include "../image/widths.hpp"
#include "signals.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"

using namespace rules;

namespace {

struct ScriptClip {
    std::uint32_t address, samples;
    unsigned rate;
};

// The clips are written under the names given, listed in order, converted by
// wav2rom and turned back by rom2wav into out/, which holds the page.
struct Image {
    TempDir dir;
    std::vector<ScriptClip> clips;
    ToolResult rom2wav;
    std::string page;

    Image(const std::vector<std::pair<std::string, std::string>>& files, const std::string& rate,
          const std::string& bits) {
        std::string list;
        for (const auto& [name, bytes] : files) {
            dir.write(name, bytes);
            list += name + "\n";
        }
        dir.write("list.txt", list);
        ToolResult made = run_wav2rom({"o.hex", "s.txt", "list.txt", rate, bits}, dir.path(), 300);
        EXPECT_EQ(made.status, 0) << made.out;
        for (const std::string& line : lines(dir.read("s.txt"))) {
            ScriptClip c{};
            EXPECT_EQ(std::sscanf(line.c_str(), "\t\tvos_mac\t0x%x,0x%x,%u", &c.address, &c.samples,
                                  &c.rate), 3);
            clips.push_back(c);
        }
        std::filesystem::create_directory(dir / "out");
        rom2wav = run_tool(tool_path("ROM2WAV"), {"o.hex", "s.txt", bits, "out"}, dir.path(), 300);
        EXPECT_EQ(rom2wav.status, 0) << rom2wav.out;
        if (dir.exists("out/index.html")) page = dir.read("out/index.html");
    }

    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> out;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
            out.push_back(text.substr(start, end - start));
        }
        return out;
    }
};

// ---- The page's bytes ----

TEST(PageFile, IsOneFileThatRunsNothingAndNamesEachClipsWavFile) {
    Image image({{"<img src=x onerror=alert(1)>.wav", mono16(8000, noise16(800, 6))},
                 {"b c.wav", mono16(8000, noise16(900, 7))}},
                "8000", "8");
    const std::string& page = image.page;
    EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n", 0), 0u);
    EXPECT_NE(page.find("default-src 'none'; style-src 'sha256-"), std::string::npos);
    EXPECT_EQ(count(page, "<script"), 0u);
    EXPECT_EQ(count(page, "<img"), 0u);
    EXPECT_EQ(count(page, "&lt;img src=x onerror=alert(1)&gt;.<wbr>wav"), 1u);  // the row
    EXPECT_EQ(count(page, "&lt;img src=x onerror=alert(1)&gt;.wav"), 2u);  // both bars' tooltips
    EXPECT_EQ(count(page, "<audio controls preload=\"none\" src=\"001__img_src_x_onerror_alert_1__.wav\">"), 1u);
    EXPECT_EQ(count(page, "<audio controls preload=\"none\" src=\"002_b_c.wav\">"), 1u);
    EXPECT_TRUE(image.dir.exists("out/001__img_src_x_onerror_alert_1__.wav"));
    EXPECT_TRUE(image.dir.exists("out/002_b_c.wav"));
    EXPECT_EQ(count(page, "<audio "), 2u);
}

// The columns of a waveform: a stroke each.
TEST(PageFile, AWaveformHasAColumnPerSampleUpToTwoHundred) {
    struct Case {
        std::size_t samples, columns;
    };
    for (Case c : {Case{3, 3}, Case{199, 199}, Case{200, 200}, Case{201, 200}, Case{100000, 200}}) {
        Image image({{"a.wav", mono16(8000, noise16(c.samples, 8))}}, "8000", "16");
        std::size_t from = image.page.find("<path class=\"w\" d=\"");
        ASSERT_NE(from, std::string::npos);
        std::string d = image.page.substr(from, image.page.find('"', from + 21) - from);
        EXPECT_EQ(count(d, "M"), c.columns) << c.samples << " samples";
    }
}

// The stretch puts a clip's extremes at 0 and at the top of the scale once: only
// three or more in a row there are clipping.
TEST(PageFile, RunsAtTheClipsExtremesAreCountedATouchIsNot) {
    struct Case {
        const char* what;
        std::vector<std::int16_t> samples;
        unsigned runs;
    };
    const std::int16_t lo = -32768, hi = 32767;
    const Case cases[] = {
        {"each extreme once", {lo, 0, hi, 0, 5, -5}, 0},
        {"each extreme twice", {lo, lo, 0, hi, hi, 0}, 0},
        {"three at zero", {lo, lo, lo, 0, hi, 0}, 1},
        {"three at full scale", {lo, 0, hi, hi, hi, 0}, 1},
        {"two runs, one long", {lo, lo, lo, lo, lo, 9, hi, hi, hi, 0}, 2},
        {"a run broken by the other extreme", {lo, lo, hi, lo, lo, 0, hi}, 0},
        // A range of 40001 values stretches to 0 .. 65534: its top is the clip's own.
        {"three at each end of a clip within +-20000", {-20000, -20000, -20000, 0, 20000, 20000, 20000}, 2},
        {"a run at a value the clip passes later", {50, 50, 50, 100, -100, 0}, 0},
        {"a run at the start that stays the clip's top", {100, 100, 100, 0, -100, 0}, 1},
    };
    // Across a column (100 samples each) and across the WAV writer's 8192-sample blocks.
    std::vector<std::int16_t> across(20000, 0);
    across[0] = lo;
    across[1] = hi;
    for (std::size_t i : {99, 100, 101, 8190, 8191, 8192}) across[i] = lo;
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.push_back({"runs across a column and a block", across, 2});
    for (const Case& c : all) {
        Image image({{"a.wav", mono16(8000, c.samples)}}, "8000", "16");
        EXPECT_EQ(count(image.page, "data-runs=\"" + std::to_string(c.runs) + "\""), 1u) << c.what;
        EXPECT_EQ(count(image.page, "<path class=\"r\""), c.runs > 0 ? 1u : 0u) << c.what;
    }
}

// One value is at once the clip's lowest and highest: its one run counts once.
TEST(PageFile, AClipOfOneLevelIsShownSilent) {
    Image image({{"a.wav", mono16(8000, std::vector<std::int16_t>(100, 7))}}, "8000", "8");
    EXPECT_EQ(count(image.page, "<span class=\"quiet\">無音</span>"), 1u);
    EXPECT_EQ(count(image.page, "data-runs=\"1\""), 1u);
}

// Both quotes are escaped wherever a name stands, in text and in attributes alike.
TEST(PageFile, QuotesInANameAreEscaped) {
    Image image({{"it's \"x\".wav", mono16(8000, noise16(800, 6))}}, "8000", "8");
    EXPECT_EQ(count(image.page, "it&#39;s &quot;x&quot;.<wbr>wav"), 1u);  // the row
    EXPECT_EQ(count(image.page, "it&#39;s &quot;x&quot;.wav"), 2u);  // both bars' tooltips
    EXPECT_EQ(count(image.page, "it's"), 0u);
    EXPECT_EQ(count(image.page, "\"x\""), 0u);
}

TEST(PageFile, APageThatCannotBeWrittenIsAMessageAndStatus1) {
    TempDir dir;
    dir.write("a.wav", mono16(8000, noise16(100, 9)));
    dir.write("list.txt", "a.wav\n");
    ASSERT_EQ(run_wav2rom({"o.hex", "s.txt", "list.txt", "8000", "8"}, dir.path()).status, 0);
    std::filesystem::create_directories(dir / "out/index.html");
    ToolResult r = run_tool(tool_path("ROM2WAV"), {"o.hex", "s.txt", "8", "out"}, dir.path());
    EXPECT_EQ(r.status, 1);
    std::string last = r.out.substr(r.out.rfind("\n", r.out.size() - 2) + 1);
    EXPECT_EQ(last, cp932("出力ﾌｧｲﾙ(HTML)のrename()ｴﾗｰ fname:out/index.html errno:21\n"));
    EXPECT_EQ(names_in(dir / "out"), (std::set<std::string>{"001_a.wav", "index.html"}))
        << "no temporary file is left";
}

// Made like the WAV files: a link standing under the name is replaced, never followed.
TEST(PageFile, ALinkUnderThePagesNameIsReplacedNotFollowed) {
    TempDir dir;
    dir.write("a.wav", mono16(8000, noise16(100, 10)));
    dir.write("list.txt", "a.wav\n");
    dir.write("victim", "keep");
    ASSERT_EQ(run_wav2rom({"o.hex", "s.txt", "list.txt", "8000", "8"}, dir.path()).status, 0);
    std::filesystem::create_directory(dir / "out");
    std::filesystem::create_symlink("../victim", dir / "out/index.html");
    ToolResult r = run_tool(tool_path("ROM2WAV"), {"o.hex", "s.txt", "8", "out"}, dir.path());
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(dir.read("victim"), "keep");
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "out/index.html"));
    EXPECT_EQ(dir.read("out/index.html").rfind("<!DOCTYPE html>", 0), 0u);
}

// The bounds the README states: a page of its own below 4,000 bytes and about
// 2,500 more a clip; 16,384 at most for an image of 16,777,216 samples.
TEST(PageFile, GrowsByASmallConstantWithEachClip) {
    const std::string name = "clip_name_of_20b.wav";
    std::string list201;
    for (int k = 0; k < 201; ++k) list201 += name + "\n";
    std::size_t size[2];
    int k = 0;
    for (const std::string& list : {name + "\n", list201}) {
        TempDir dir;
        dir.write(name, mono16(8000, noise16(1000, 11)));
        dir.write("list.txt", list);
        ASSERT_EQ(run_wav2rom({"o.hex", "s.txt", "list.txt", "8000", "8"}, dir.path()).status, 0);
        std::filesystem::create_directory(dir / "out");
        ASSERT_EQ(run_tool(tool_path("ROM2WAV"), {"o.hex", "s.txt", "8", "out"}, dir.path()).status, 0);
        size[k++] = std::filesystem::file_size(dir / "out/index.html");
    }
    EXPECT_LT(size[0], 4000u + 2500u);
    EXPECT_LE((size[1] - size[0]) / 200, 2500u);
}

// The worst a clip can do: runs in every other column, at both ends, and a
// name whose every byte takes the longest form on the page.
TEST(PageFile, AnImageOf16MiSamplesMakesAPageBelow16KiB) {
    constexpr std::size_t n = 16777216;
    std::string samples(n, '\x80');
    for (std::size_t j = 0; j < n; ++j) {
        bool runs = j * 200 / n % 2 == 0;
        samples[j] = runs ? (j / 4 % 2 ? '\xFF' : '\x00') : static_cast<char>(0x70 + j % 32);
    }
    std::string name = std::string(240, '\xFF') + ".wav";  // each byte shown as &lt;0xFF&gt;
    TempDir dir;
    dir.write(name, mono8(samples));
    dir.write("list.txt", name + "\n");
    ASSERT_EQ(run_wav2rom({"o.hex", "s.txt", "list.txt", "8000", "8"}, dir.path()).status, 0);
    std::filesystem::create_directory(dir / "out");
    ASSERT_EQ(run_tool(tool_path("ROM2WAV"), {"o.hex", "s.txt", "8", "out"}, dir.path()).status, 0);
    std::string page = dir.read("out/index.html");
    EXPECT_LT(page.size(), 16384u);
    EXPECT_EQ(count(page, "data-samples=\"16777216\""), 1u);
    EXPECT_EQ(count(page, "<path class=\"r\""), 1u);
}

// ---- The page in chromium, on images from wav2rom at each width ----

class PageInBrowser : public testing::TestWithParam<unsigned> {};

TEST_P(PageInBrowser, LoadsCleanlyWithAPlayerAndASegmentInPlaceForEveryClip) {
    REQUIRE_BROWSER();
    unsigned bits = GetParam();
    Image image({{"a.wav", mono16(16000, noise16(2000, 1))},
                 {"b.wav", mono16(16000, noise16(9001, 2))},
                 {"c.wav", mono16(16000, noise16(40000, 3))}},
                "8000", std::to_string(bits));
    ASSERT_EQ(image.clips.size(), 3u);
    ProbeFacts facts = probe_page(image.dir / "out/index.html", image.dir / "shot.png");

    EXPECT_EQ(facts["console-errors"], (std::vector<std::vector<std::string>>{{"0"}}))
        << testing::PrintToString(facts["console-error"]);
    EXPECT_EQ(facts["players"], (std::vector<std::vector<std::string>>{{"3"}}));
    ASSERT_EQ(facts["duration"].size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        const ScriptClip& c = image.clips[k];
        EXPECT_EQ(facts["duration"][k][0], std::to_string(k + 1));
        EXPECT_NEAR(std::stod(facts["duration"][k][1]), double(c.samples) / c.rate, 0.001);
    }
    // Both bars (the whole range and the image's part of it) draw every clip.
    ASSERT_EQ(facts["segment"].size(), 6u);
    for (std::size_t k = 0; k < 6; ++k) {
        const std::vector<std::string>& s = facts["segment"][k];
        const ScriptClip& c = image.clips[k % 3];
        EXPECT_EQ(s[0], std::to_string(k % 3 + 1));
        EXPECT_EQ(std::stoull(s[1]), c.address);
        EXPECT_EQ(std::stoull(s[2]), clip_bytes(c.samples, bits));
        double pixel = std::stod(s[5]);  // image bytes one screen pixel spans
        EXPECT_NEAR(std::stod(s[3]), c.address, pixel) << "drawn at";
        EXPECT_NEAR(std::stod(s[4]), double(clip_bytes(c.samples, bits)), pixel) << "drawn as wide as";
    }
    EXPECT_GT(std::stoi(facts["screenshot-colours"].at(0).at(0)), 16);
    EXPECT_GT(std::filesystem::file_size(image.dir / "shot.png"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Widths, PageInBrowser, testing::Values(8u, 12u, 16u),
                         [](const testing::TestParamInfo<unsigned>& info) {
                             return "Bits" + std::to_string(info.param);
                         });

// The script's names are read one way for all of them, as the console reads
// them: UTF-8 when every name is, else code page 932 when every name is, else
// each byte beyond ASCII as <0xNN>. Shown as text only, whatever they hold.
TEST(PageInBrowser, NamesShowAsTextDecodedOneWayForTheWholeScript) {
    REQUIRE_BROWSER();
    struct Name {
        const char* bytes;  // as listed, so as the script's comment holds it
        const char* shown;  // UTF-8
    };
    struct Script {
        const char* what;
        std::vector<Name> names;
    };
    const Script scripts[] = {
        {"UTF-8",
         {{"<img src=x onerror=alert(1)>.wav", "<img src=x onerror=alert(1)>.wav"},
          {"\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88.wav", "テスト.wav"},
          {"tab\tand&\"'.wav", "tab\xE2\x90\x89" "and&\"'.wav"},
          {"rlo\xE2\x80\xAEvaw.exe", "rlo<U+202E>vaw.exe"}}},
        {"code page 932",
         {{"\x83\x65\x83\x58\x83\x67\xB1.wav", "テストｱ.wav"}, {"plain.wav", "plain.wav"}}},
        {"neither",
         {{"\x83\x65\x83\x58\x83\x67.wav", "<0x83>e<0x83>X<0x83>g.wav"},
          {"bad\x82.wav", "bad<0x82>.wav"},  // a lead byte without its trail byte
          {"end\x81", "end<0x81>"},           // a lead byte that ends the name
          {"\xE3\x83\x86.wav", "<0xE3><0x83><0x86>.wav"}}},
    };
    for (const Script& script : scripts) {
        std::vector<std::pair<std::string, std::string>> files;
        for (const Name& n : script.names) files.push_back({n.bytes, mono16(8000, noise16(500, 4))});
        Image image(files, "8000", "16");
        ProbeFacts facts = probe_page(image.dir / "out/index.html", image.dir / "shot.png");

        EXPECT_EQ(facts["console-errors"], (std::vector<std::vector<std::string>>{{"0"}}));
        EXPECT_EQ(facts["images"], (std::vector<std::vector<std::string>>{{"0"}}));
        EXPECT_EQ(facts["scripts"], (std::vector<std::vector<std::string>>{{"0"}}));
        ASSERT_EQ(facts["row"].size(), script.names.size()) << script.what;
        for (std::size_t k = 0; k < script.names.size(); ++k) {
            const std::vector<std::string>& row = facts["row"][k];
            EXPECT_EQ(percent_decoded(row[7]), script.names[k].shown) << script.what << ", row " << k + 1;
            EXPECT_EQ(row[5], "0") << "elements but <wbr> inside the name of row " << k + 1;
        }
    }
}

TEST(PageInBrowser, RatesChromiumRefusesCarryANote) {
    REQUIRE_BROWSER();
    Image low({{"a.wav", mono16(3000, noise16(3000, 5))}}, "2999", "8");
    Image usual({{"a.wav", mono16(3000, noise16(3000, 5))}}, "3000", "8");
    ProbeFacts low_facts = probe_page(low.dir / "out/index.html", low.dir / "shot.png");
    ProbeFacts usual_facts = probe_page(usual.dir / "out/index.html", usual.dir / "shot.png");
    ASSERT_EQ(low_facts["row"].size(), 1u);
    ASSERT_EQ(usual_facts["row"].size(), 1u);
    EXPECT_EQ(low_facts["row"][0][6], "1");
    EXPECT_EQ(usual_facts["row"][0][6], "0");
    EXPECT_NEAR(std::stod(usual_facts["duration"].at(0).at(1)), 1.0, 0.001);
    EXPECT_EQ(low_facts["duration"], (std::vector<std::vector<std::string>>{{"1", "refused"}}));
    EXPECT_EQ(low_facts["console-errors"], (std::vector<std::vector<std::string>>{{"0"}}));
}

}  // namespace
