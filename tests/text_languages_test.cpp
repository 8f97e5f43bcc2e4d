// Every text the tools print in the chosen language is written in both:
// under each Japanese text of a console, page or shared section of
// text/*.texts, its English, carrying the same printf conversions in the same
// order, so that a tool fills either with the same arguments. wav2rom's own
// texts are fixed Japanese and have none.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tool_run.hpp"

namespace fs = std::filesystem;

namespace {

const std::string text_dir = std::string(SOURCE_DIR) + "/text";

struct Written {
    std::string where;  // FILE:LINE
    std::string encoding;
    std::string name;
    std::string japanese;
    bool has_english = false;
    std::string english;
};

std::vector<Written> texts_in(const fs::path& source) {
    std::vector<Written> texts;
    std::istringstream lines(read_file(source.string()));
    std::string encoding;
    int number = 0;
    bool after_text = false;  // the line above is a text, with no English yet
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.rfind("== ", 0) == 0) {
            std::istringstream head(line);
            std::string mark, section;
            head >> mark >> section >> encoding;
            after_text = false;
            continue;
        }
        if (!line.empty() && line[0] == '\t') {
            EXPECT_TRUE(after_text) << source.filename().string() << ":" << number
                                    << ": an English line under no text";
            if (after_text) {
                texts.back().has_english = true;
                texts.back().english = line.substr(1);
            }
            after_text = false;
            continue;
        }
        std::size_t tab = line.find('\t');
        after_text = !line.empty() && line[0] != '#' && tab != std::string::npos;
        if (!after_text) continue;
        texts.push_back({source.filename().string() + ":" + std::to_string(number), encoding,
                         line.substr(0, tab), line.substr(tab + 1), false, ""});
    }
    return texts;
}

std::vector<std::string> conversions(const std::string& text) {
    static const std::regex conversion(R"(%[-+ #0]*[0-9*]*(\.[0-9*]*)?(hh|h|ll|l|z|j|t)?[diouxXeEfgGcsp%])");
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), conversion), end; it != end; ++it) {
        found.push_back(it->str());
    }
    return found;
}

bool takes_languages(const std::string& encoding) {
    return encoding == "console" || encoding == "utf8" || encoding == "shared";
}

std::vector<Written> every_text() {
    std::vector<Written> all;
    for (const auto& entry : fs::directory_iterator(text_dir)) {
        if (entry.path().extension() != ".texts") continue;
        for (Written& text : texts_in(entry.path())) all.push_back(text);
    }
    return all;
}

TEST(TextLanguages, EveryTextOfTheToolsHasItsEnglishWithTheSameConversions) {
    std::vector<Written> all = every_text();
    std::size_t checked = 0;
    for (const Written& text : all) {
        if (!takes_languages(text.encoding) || text.japanese.rfind("@", 0) == 0) continue;
        ++checked;
        EXPECT_TRUE(text.has_english) << text.where << ": " << text.name << " has no English";
        EXPECT_EQ(conversions(text.english), conversions(text.japanese))
            << text.where << ": " << text.name << ": " << text.english;
    }
    EXPECT_GT(checked, 200u) << "the sources were not read";
}

// A text that takes a shared one takes its English too: an own English line
// under it must carry the same conversions as the shared text.
TEST(TextLanguages, AnOwnEnglishOfASharedTextKeepsItsConversions) {
    std::vector<Written> all = every_text();
    for (const Written& text : all) {
        if (!takes_languages(text.encoding) || text.japanese.rfind("@", 0) != 0 || !text.has_english) continue;
        const Written* shared = nullptr;
        for (const Written& other : all) {
            if (other.encoding == "shared" && other.name == text.japanese.substr(1)) shared = &other;
        }
        ASSERT_NE(shared, nullptr) << text.where << ": no shared text " << text.japanese;
        EXPECT_EQ(conversions(text.english), conversions(shared->japanese)) << text.where << ": " << text.name;
    }
}

TEST(TextLanguages, TheFixedTextsOfTheConverterHaveNoEnglish) {
    for (const Written& text : every_text()) {
        bool fixed = text.encoding == "cp932" || text.encoding == "japanese";
        if (fixed) {
            EXPECT_FALSE(text.has_english) << text.where << ": " << text.name;
        }
    }
}

}  // namespace
