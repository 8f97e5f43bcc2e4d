// Each tool's man page: clean under mandoc's lint and under groff, and listing
// every console text the tool can print, in UTF-8 with its printf fields, in
// Japanese and in English.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tool_run.hpp"
#include "tool_texts.hpp"

namespace {

std::string page_of(const std::string& tool) { return std::string(BUILD_DIR) + "/man/" + tool + ".1"; }

// mandoc's terminal output draws bold and underline by overstriking: a character,
// a backspace, the character again (or an underscore, a backspace, the character).
// Only the last character of each overstrike is kept.
std::string without_overstrikes(const std::string& shown) {
    std::string plain;
    for (char c : shown) {
        if (c != '\b') {
            plain += c;
            continue;
        }
        while (!plain.empty() && (static_cast<unsigned char>(plain.back()) & 0xC0) == 0x80) {
            plain.pop_back();
        }
        if (!plain.empty()) plain.pop_back();
    }
    return plain;
}

// The page as a reader sees it, on lines wide enough that no text is broken.
std::string rendered_page(const std::string& tool) {
    TempDir dir;
    ToolResult shown = run_limited({"mandoc", "-T", "utf8", "-O", "width=1000", page_of(tool)}, dir.path());
    EXPECT_EQ(shown.status, 0) << shown.err;
    return without_overstrikes(shown.out);
}

class ManPage : public ::testing::TestWithParam<ToolTexts> {};

TEST_P(ManPage, IsCleanUnderMandocLint) {
    REQUIRE_TOOL("mandoc");
    TempDir dir;
    ToolResult lint = run_limited({"mandoc", "-T", "lint", "-W", "warning", page_of(GetParam().tool)}, dir.path());
    EXPECT_EQ(lint.status, 0);
    EXPECT_EQ(lint.out + lint.err, "");
}

// As man shows it on an 80-column UTF-8 terminal, where groff would print its
// warnings (a line it cannot justify or break) above the page.
TEST_P(ManPage, IsCleanUnderGroff) {
    REQUIRE_TOOL("groff");
    TempDir dir;
    ToolResult shown = run_limited({"env", "LC_ALL=C.UTF-8", "groff", "-K", "utf-8", "-man", "-T", "utf8", "-z",
                                    "-ww", page_of(GetParam().tool)},
                                   dir.path());
    EXPECT_EQ(shown.status, 0);
    EXPECT_EQ(shown.out + shown.err, "");
}

TEST_P(ManPage, ListsEveryConsoleText) {
    REQUIRE_TOOL("mandoc");
    std::string page = rendered_page(GetParam().tool);
    ASSERT_FALSE(GetParam().texts.empty());
    for (const ToolText& text : GetParam().texts) {
        for (const std::string& line : console_lines(utf8_of_cp932(text.bytes))) {
            EXPECT_NE(page.find(line), std::string::npos)
                << GetParam().tool << ".1 does not list " << text.name << ": " << line;
        }
    }
}

// A character of Japanese script in UTF-8: kana, kanji, and the full-width
// and half-width forms (ﾌｧｲﾙ, ～), all of them three bytes long.
bool holds_japanese(const std::string& utf8) {
    for (std::size_t at = 0; at + 2 < utf8.size(); ++at) {
        auto byte = [&](std::size_t k) { return static_cast<unsigned char>(utf8[at + k]); };
        if ((byte(0) & 0xF0) != 0xE0) continue;
        unsigned code = (byte(0) & 0x0Fu) << 12 | (byte(1) & 0x3Fu) << 6 | (byte(2) & 0x3Fu);
        if ((code >= 0x3000 && code <= 0x30FF) || (code >= 0x4E00 && code <= 0x9FFF) ||
            (code >= 0xFF00 && code <= 0xFFEF)) {
            return true;
        }
    }
    return false;
}

// Each text the tool speaks in English too is listed in English beside its
// Japanese; a text whose source has no English line yet is made as its
// Japanese, which counts as no English.
TEST_P(ManPage, ListsEveryConsoleTextInEnglishToo) {
    REQUIRE_TOOL("mandoc");
    std::string page = rendered_page(GetParam().tool);
    unsigned in_english = 0;
    for (const ToolText& text : GetParam().texts) {
        if (!text.english) continue;
        ++in_english;
        std::string japanese = utf8_of_cp932(text.bytes);
        EXPECT_FALSE(holds_japanese(japanese) && text.english == japanese)
            << text.name << " has no English in text/: " << japanese;
        for (const std::string& line : console_lines(text.english)) {
            EXPECT_NE(page.find(line), std::string::npos)
                << GetParam().tool << ".1 does not list " << text.name << " in English: " << line;
        }
    }
    EXPECT_GT(in_english, 0u) << GetParam().tool << " speaks no text in English";
}

TEST_P(ManPage, ShowsTheVersion) {
    std::string page = read_file(page_of(GetParam().tool));
    std::string title = page.substr(0, page.find('\n'));
    EXPECT_NE(title.find("\"wav2rom " PROJECT_VERSION "\""), std::string::npos) << title;
}

INSTANTIATE_TEST_SUITE_P(EveryTool, ManPage, ::testing::ValuesIn(tool_texts),
                         [](const ::testing::TestParamInfo<ToolTexts>& info) { return info.param.tool; });

}  // namespace
