// Every text is written once, its English too: in its text/*.texts source,
// and beside it at most in the tests' wording table, the README and a man
// page source. These count, for every text of every source, the files of the
// repository that hold it (git ls-files, less the files text/make_texts
// made), and find texts that two sections spell alike instead of taking them
// from text/shared.texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tool_run.hpp"

namespace fs = std::filesystem;

namespace {

const std::string source_dir = SOURCE_DIR;

// The mark text/make_texts leaves in every file it makes.
const char made_mark[] = "by text/make_texts: edit that file, not this one.";

// A text under this many characters at its longest piece is a word or a label
// (ﾓﾉﾗﾙ, 対策:, 秒) that other texts and prose hold too: where it stands says
// nothing about a copy.
constexpr std::size_t shortest_counted = 8;
// English spells a word in more letters ("HEX file"), and prose holds it all the same.
constexpr std::size_t shortest_counted_english = 16;

constexpr std::size_t most_files = 4;

struct Text {
    std::string source;    // text/NAME.texts
    std::string encoding;  // its section's: cp932, console, utf8, shared or man
    std::string name;
    std::string text;  // as the source writes it, "@NAME" for a shared one
    bool english;      // the line under a text that gives its English
};

std::vector<std::string> tracked_files() {
    ToolResult r = run_limited({"git", "-C", source_dir, "ls-files"}, source_dir);
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<std::string> files;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) files.push_back(line);
    return files;
}

std::vector<Text> texts_of(const std::string& source) {
    std::vector<Text> texts;
    std::istringstream lines(read_file(source_dir + "/" + source));
    std::string encoding;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("== ", 0) == 0) {
            std::istringstream head(line);
            std::string mark, section;
            head >> mark >> section >> encoding;
            continue;
        }
        std::size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
        if (tab == 0) {
            // The English of the text above, a text of its own unless it is the same.
            if (texts.empty() || texts.back().text == line.substr(1)) continue;
            texts.push_back({source, encoding, texts.back().name + " (English)", line.substr(1), true});
            continue;
        }
        texts.push_back({source, encoding, line.substr(0, tab), line.substr(tab + 1), false});
    }
    return texts;
}

std::size_t characters(const std::string& utf8) {
    std::size_t count = 0;
    for (unsigned char c : utf8) count += (c & 0xC0) != 0x80;
    return count;
}

// The runs of a text between its printf fields, its line ends and the labels
// of its fields: what a test that spells the text with its fields filled in
// holds of it.
std::vector<std::string> pieces_of(const std::string& text) {
    static const std::regex between(
        R"(\\n|%[-+ #0]*[0-9]*(\.[0-9]+)?(hh|h|ll|l|z)?[diouxXcsp%]| fname:| errno:| line:)");
    std::vector<std::string> pieces;
    for (std::sregex_token_iterator piece(text.begin(), text.end(), between, -1), end; piece != end; ++piece) {
        if (piece->length() > 0) pieces.push_back(piece->str());
    }
    return pieces;
}

std::string longest(const std::vector<std::string>& pieces) {
    std::string found;
    for (const std::string& piece : pieces) {
        if (characters(piece) > characters(found)) found = piece;
    }
    return found;
}

// What is looked for of a text: its longest piece; or, where a file's role
// starts a piece ("入力ﾌｧｲﾙ(WAV)の..."), the longest part after the role that
// no other text holds, since a test may spell the role apart.
std::string key_of(const Text& text, const std::vector<Text>& texts) {
    std::vector<std::string> pieces = pieces_of(text.text), own;
    for (const std::string& piece : pieces) {
        std::size_t role = piece.find(")の");
        if (role == std::string::npos) continue;
        std::string after = piece.substr(role + std::string(")の").size());
        bool elsewhere = false;
        for (const Text& other : texts) {
            elsewhere = elsewhere || (other.name != text.name && other.text.find(after) != std::string::npos);
        }
        if (!elsewhere) own.push_back(after);
    }
    std::string after_role = longest(own);
    return characters(after_role) >= shortest_counted ? after_role : longest(pieces);
}

class TextSpread : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(source_dir + "/.git")) GTEST_SKIP() << "the sources are not a git checkout";
        REQUIRE_TOOL("git");
        for (const std::string& file : tracked_files()) {
            std::string bytes = read_file(source_dir + "/" + file);
            if (bytes.find(made_mark) != std::string::npos) continue;
            files[file] = bytes;
            if (file.rfind("text/", 0) == 0 && fs::path(file).extension() == ".texts") {
                for (Text& text : texts_of(file)) texts.push_back(text);
            }
        }
        ASSERT_FALSE(texts.empty());
    }

    std::map<std::string, std::string> files;  // not made by text/make_texts
    std::vector<Text> texts;
};

TEST_F(TextSpread, EveryTextStandsInAtMostFourFiles) {
    for (const Text& text : texts) {
        if (text.text.rfind("@", 0) == 0) continue;
        std::string piece = key_of(text, texts);
        if (characters(piece) < (text.english ? shortest_counted_english : shortest_counted)) continue;
        std::vector<std::string> holders;
        for (const auto& [file, bytes] : files) {
            if (bytes.find(piece) != std::string::npos) holders.push_back(file);
        }
        std::string list;
        for (const std::string& file : holders) list += "\n  " + file;
        EXPECT_LE(holders.size(), most_files)
            << text.name << " of " << text.source << " (\"" << piece << "\") stands in" << list;
    }
}

// Two sections with one wording print one text: it belongs in
// text/shared.texts, and what stands there is taken twice at least: a shared
// text by two sections, the man pages' wording by two page sources.
TEST_F(TextSpread, EveryTextIsWrittenOnceAndEverySharedTextTakenTwice) {
    std::map<std::string, std::string> first_with;
    std::map<std::string, unsigned> taken;
    for (const Text& text : texts) {
        if (text.text.rfind("@", 0) == 0) {
            ++taken[text.text.substr(1)];
            continue;
        }
        if (text.text.empty()) continue;
        auto [first, is_new] = first_with.emplace(text.text, text.name);
        EXPECT_TRUE(is_new) << text.name << " spells " << first->second << " again: " << text.text;
    }
    for (const Text& text : texts) {
        if (text.encoding == "shared") {
            // A shared text's English is taken with it.
            std::string shared = text.name.substr(0, text.name.find(" (English)"));
            EXPECT_GE(taken[shared], 2u) << text.name << " of " << text.source << " is not taken by two sections";
        } else if (text.encoding == "man") {
            unsigned pages = 0;
            for (const auto& [file, bytes] : files) {
                pages += file.rfind("man/", 0) == 0 && bytes.find("@text_" + text.name + "@") != std::string::npos;
            }
            EXPECT_GE(pages, 2u) << text.name << " of " << text.source << " is not on two man pages";
        }
    }
}

}  // namespace
