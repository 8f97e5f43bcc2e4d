// The tools' console texts against their wording in tests/support/wording.cpp,
// written there a second time and apart from text/*.texts, so that the bytes
// made from those files are checked against something that was not made from
// them: the texts no run can provoke too (a close or ftell that fails on a
// file already read).
#include <gtest/gtest.h>

#include <string>

#include "tool_texts.hpp"
#include "wording.hpp"

namespace {

struct Row {
    std::string tool;
    Wording wording;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.tool << " " << row.wording.name; }

const ToolTexts* texts_of(const std::string& tool) {
    for (const ToolTexts& texts : tool_texts) {
        if (texts.tool == tool) return &texts;
    }
    return nullptr;
}

// The bytes the tool prints for a text, as it prints them at its start (a
// console text is code page 932 until the tool turns it to UTF-8).
std::string made(const std::string& tool, const std::string& name) {
    const ToolTexts* texts = texts_of(tool);
    if (texts) {
        for (const ToolText& text : texts->texts) {
            if (text.name == name) return text.bytes;
        }
    }
    ADD_FAILURE() << tool << " has no text " << name;
    return "";
}

// None for a tool this build leaves out (romfix without libsndfile).
std::vector<Row> rows_of(const std::string& tool) {
    std::vector<Row> rows;
    if (!texts_of(tool)) return rows;
    for (const ToolWording& wording : tool_wording()) {
        if (wording.tool != tool) continue;
        for (const Wording& row : wording.rows) rows.push_back({tool, row});
    }
    return rows;
}

class Messages : public ::testing::TestWithParam<Row> {};

TEST_P(Messages, AreTheirWordingInCodePage932) {
    const Row& row = GetParam();
    EXPECT_EQ(made(row.tool, row.wording.name), cp932(row.wording.utf8));
}

std::string name_of(const ::testing::TestParamInfo<Row>& info) { return info.param.wording.name; }

INSTANTIATE_TEST_SUITE_P(Wav2rom, Messages, ::testing::ValuesIn(rows_of("wav2rom")), name_of);
INSTANTIATE_TEST_SUITE_P(Rom2wav, Messages, ::testing::ValuesIn(rows_of("rom2wav")), name_of);
INSTANTIATE_TEST_SUITE_P(Romplan, Messages, ::testing::ValuesIn(rows_of("romplan")), name_of);
INSTANTIATE_TEST_SUITE_P(Romfix, Messages, ::testing::ValuesIn(rows_of("romfix")), name_of);

// wav2rom's texts are fixed: every one of them has its row.
TEST(Messages, EveryTextOfWav2romHasItsWording) {
    const ToolTexts* texts = texts_of("wav2rom");
    ASSERT_NE(texts, nullptr);
    std::vector<Row> rows = rows_of("wav2rom");
    for (const ToolText& text : texts->texts) {
        bool found = false;
        for (const Row& row : rows) found = found || text.name == std::string(row.wording.name);
        EXPECT_TRUE(found) << text.name << " has no row in tests/support/wording.cpp";
    }
    EXPECT_EQ(rows.size(), texts->texts.size());
}

}  // namespace
