// rom2wav's page in windows from 800 to 1280 px, as a Japanese font draws it
// and in English:
// nothing scrolls sideways, the headers keep to their lines, names break after
// '_', '-', '.' or '/', the key shows every colour the bar draws, and the level
// column stands only for a clip below full scale.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>

#include "hex_text.hpp"
#include "page_probe.hpp"
#include "tool_run.hpp"

namespace {

struct Clip {
    std::string name;     // as the script's comment holds it
    std::string samples;  // 8-bit, as stored
    unsigned rate;
};

// Noise over the whole scale, both ends reached once.
std::string full_scale(std::size_t n, std::uint32_t seed) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) {
        seed = seed * 1103515245 + 12345;
        s += static_cast<char>(0x01 + (seed >> 16) % 0xFE);
    }
    s[1] = '\x00';
    s[n / 2] = '\xFF';
    return s;
}

// The clips back to back in an 8-bit image, its script by hand, and rom2wav's
// page of them in out/.
struct Page {
    TempDir dir;
    ToolResult rom2wav;
    std::string html;

    // Through the runner's words when they are given ("env WAV2ROM_LANG=en").
    explicit Page(const std::vector<Clip>& clips, const std::string& runner = "") {
        std::string image, script;
        for (const Clip& c : clips) {
            char head[64];
            std::snprintf(head, sizeof head, "\t\tvos_mac\t0x%06zx,0x%06zx,%05u\t;", image.size(),
                          c.samples.size(), c.rate);
            script += head + c.name + "\r\n";
            image += c.samples;
        }
        dir.write("o.hex", hex_file(image));
        dir.write("s.txt", script);
        std::filesystem::create_directory(dir / "out");
        const std::vector<std::string> args = {"o.hex", "s.txt", "8", "out"};
        rom2wav = runner.empty() ? run_tool(tool_path("ROM2WAV"), args, dir.path())
                                 : run_tool_through(runner, tool_path("ROM2WAV"), args, dir.path());
        EXPECT_EQ(rom2wav.status, 0) << rom2wav.out;
        if (dir.exists("out/index.html")) html = dir.read("out/index.html");
    }
};

// The level cell of each row, between the time's cell and the waveform's.
std::vector<std::string> level_cells(const std::string& html) {
    std::vector<std::string> cells;
    const std::string end = "</td><td class=\"media\">";
    for (std::size_t at = html.find(end); at != std::string::npos; at = html.find(end, at + 1)) {
        std::size_t from = html.rfind("<td class=\"n\">", at) + 14;
        cells.push_back(html.substr(from, at - from));
    }
    return cells;
}

const std::string half_scale(600, '\x40');

// From 0x40 to 0xC0 the span is 50.2 % of 0xFF00, shown as 50 %; to 0xC1 it is
// 50.6 %, rounded to 51 %.
std::string half_scale_clip(char top = '\xC0') {
    std::string s = half_scale;
    s[5] = top;
    return s;
}

TEST(PageFile, TheLevelShowsOnlyForAClipBelowFullScale) {
    Page page({{"a.wav", full_scale(600, 1), 8000},
               {"b.wav", half_scale_clip(), 8000},
               {"c.wav", std::string(600, '\x80'), 8000},
               {"d.wav", full_scale(600, 2), 8000},
               {"e.wav", half_scale_clip('\xC1'), 8000}});
    EXPECT_EQ(level_cells(page.html),
              (std::vector<std::string>{"", "50%", "<span class=\"quiet\">無音</span>", "", "51%"}));
    EXPECT_EQ(count(page.html, "<th>振幅</th>"), 1u);
    EXPECT_EQ(count(page.html, "<p>振幅は、フルスケールに届かないクリップにだけ示します"), 1u);
}

TEST(PageFile, NoLevelColumnWhenEveryClipReachesFullScale) {
    Page page({{"a.wav", full_scale(600, 1), 8000}, {"b.wav", full_scale(600, 2), 8000}});
    EXPECT_EQ(count(page.html, "<tr data-clip="), 2u);
    EXPECT_EQ(count(page.html, "振幅"), 0u);
    EXPECT_EQ(count(page.html, "<td class=\"n\"></td>"), 0u);
    EXPECT_EQ(count(page.html, "<th>"), 8u + 7u) << "the summary's and the clip table's";
}

// A break only after a separator; inside tooltips and titles no markup at all.
TEST(PageFile, ANameMayBreakAfterEachSeparatorInTheTableOnly) {
    Page page({{"dir/x_y-z.wav", full_scale(600, 1), 8000}});
    EXPECT_EQ(count(page.html, "<td class=\"name\">dir/<wbr>x_<wbr>y-<wbr>z.<wbr>wav</td>"), 1u);
    EXPECT_EQ(count(page.html, "<title>001 dir/x_y-z.wav 0x000000 600バイト</title>"), 2u);
    EXPECT_EQ(count(page.html, "<wbr>"), 4u + 3u) << "the name's; o.hex in the heading and the summary, s.txt";
}

const char* const separators = "_-./";

bool ends_in_separator(const std::string& line) {
    return !line.empty() && std::string(separators).find(line.back()) != std::string::npos;
}

// From 1280 px down to 800 in steps of 80: the columns have the least room
// just above a width where the layout changes, wherever the style puts it.
std::vector<int> fit_widths() {
    std::vector<int> widths;
    for (int w = 1280; w >= 800; w -= 80) widths.push_back(w);
    return widths;
}

// A short Japanese name, a long one in a folder with separators, a long one
// with none, one in full-width letters; clip 2 below full scale and clip 3
// silent bring the level column.
const std::vector<Clip>& fit_clips() {
    static const std::vector<Clip> clips = {
        {"a_very_long_clip_name_with_underscores_everywhere.wav", full_scale(3000, 1), 8000},
        {"path-with-dashes.and.dots/in_a_folder_of_its_own.wav", half_scale_clip(), 44100},
        {"テスト音声-名前.wav", std::string(3000, '\x80'), 2999},
        {"averyveryverylongnamewithoutanyseparatorinitsbody0123456789abcdefghij.wav",
         std::string(3, '\x00') + full_scale(3000, 3), 16000},
        {"short.wav", full_scale(1000, 4), 8000},
        {"音声ファイル/ナレーション_第一章-冒頭のあいさつと本日の予定の説明.wav", half_scale_clip(), 8000},
        {"とても長い日本語の名前で区切りの記号がひとつもないクリップの名前です.wav", full_scale(3000, 5), 8000},
        {"ＦＵＬＬＷＩＤＴＨ＿ＮＡＭＥ＿ＯＦ＿ＩＴＳ＿ＯＷＮ.wav", full_scale(600, 6), 8000},
    };
    return clips;
}

// The page of the fit clips in the language the runner's words ask for.
void check_fit(const Page& page) {
    const std::vector<Clip>& clips = fit_clips();
    const std::vector<int> widths = fit_widths();
    ProbeFacts facts = probe_fit(page.dir / "out/index.html", page.dir / "shot", widths);

    ASSERT_EQ(facts["width"].size(), widths.size());
    for (const std::vector<std::string>& w : facts["width"]) {
        EXPECT_LE(std::stoi(w.at(1)), std::stoi(w.at(2))) << "scrolls sideways at " << w.at(0);
    }
    ASSERT_EQ(facts["header"].size(), widths.size() * 8u) << "the level column among them";
    for (const std::vector<std::string>& h : facts["header"]) {
        EXPECT_GE(std::stoi(h.at(1)), 1);
        EXPECT_LE(std::stoi(h.at(1)), 2) << "a header's lines at " << h.at(0);
    }
    ASSERT_EQ(facts["player"].size(), widths.size() * clips.size());
    for (const std::vector<std::string>& p : facts["player"]) {
        int window = std::stoi(p.at(0));
        EXPECT_GE(std::stoi(p.at(1)), 0);
        EXPECT_LE(std::stoi(p.at(2)), window) << "a player cut off at " << window;
        EXPECT_GE(std::stoi(p.at(3)), 200) << "a player squeezed at " << window;
    }
    // Each line of an ASCII name ends after a separator, unless no separator
    // fits in it at all; a CJK name breaks between any characters, as text does.
    ASSERT_EQ(facts["name"].size(), widths.size() * clips.size());
    std::set<std::string> broken;
    for (std::size_t k = 0; k < facts["name"].size(); ++k) {
        const Clip& clip = clips[k % clips.size()];
        std::string shown, field = facts["name"][k].at(1);
        std::vector<std::string> lines;
        for (std::size_t from = 0;;) {
            std::size_t bar = field.find('|', from);
            lines.push_back(percent_decoded(field.substr(from, bar - from)));
            shown += lines.back();
            if (bar == std::string::npos) break;
            from = bar + 1;
        }
        EXPECT_EQ(shown, clip.name);
        if (static_cast<unsigned char>(clip.name[0]) >= 0x80) continue;
        for (std::size_t j = 0; j + 1 < lines.size(); ++j) {
            EXPECT_TRUE(ends_in_separator(lines[j]) || lines[j].find_first_of(separators) == std::string::npos)
                << "broken in mid-word: " << testing::PrintToString(lines);
            broken.insert(clip.name);
        }
    }
    EXPECT_EQ(broken.count(clips[0].name), 1u) << "the long name is broken at 800 px";

    std::set<std::string> keys, fills;
    for (const auto& k : facts["key"]) keys.insert(k.at(0));
    for (const auto& f : facts["fill"]) fills.insert(f.at(0));
    EXPECT_EQ(fills.size(), 4u) << "both clip colours, the padding and the room left";
    EXPECT_EQ(keys, fills) << "the key shows each colour the bar draws, no other";
    EXPECT_EQ(facts["key"].size(), fills.size());
    for (int w : widths) {
        EXPECT_GT(std::filesystem::file_size(page.dir / ("shot-" + std::to_string(w) + ".png")), 0u);
    }

    // Drawn as boxes, the Japanese headers are narrower than any Japanese font
    // makes them: the widths above are not what a Japanese user sees.
    ASSERT_EQ(facts["glyphless"].size(), 1u);
    if (facts["glyphless"][0].at(0) != "0") {
        std::string why = "no font draws the headers' " + percent_decoded(facts["glyphless"][0].at(1)) +
                          ": install a Japanese font (Debian package fonts-ipafont-gothic)";
        if (in_ci()) FAIL() << why;
        GTEST_SKIP() << why;
    }
}

TEST(PageInBrowser, FitsWindowsOf1280To800PixelsWithEveryPlayerInView) {
    REQUIRE_BROWSER();
    Page page(fit_clips());
    check_fit(page);
}

// English headers and notes are wider in letters than the Japanese: the same
// windows, the same rules.
TEST(PageInBrowser, FitsTheSameWindowsInEnglish) {
    REQUIRE_BROWSER();
    Page page(fit_clips(), "env WAV2ROM_LANG=en");
    ASSERT_EQ(count(page.html, "<html lang=\"en\">"), 1u);
    check_fit(page);
}

}  // namespace
