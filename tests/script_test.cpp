// The vos_mac script: addresses and counts, and the image capacity check.
// (Names as bytes: windows_platform_test's NamesAreTheListsBytes.)
#include <gtest/gtest.h>

#include <cstdint>

#include "convert_run.hpp"
#include "hex_decoder.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"
#include "wording.hpp"

namespace {

// n samples of 16-bit mono at 8000, spanning the range.
std::string clip16(std::size_t n) {
    std::vector<std::int16_t> s;
    for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<std::int16_t>(i % 2 ? 32767 : -32768));
    return mono16(8000, s);
}

struct SecondClip {
    std::string name;
    std::string bits;
    std::string second_line;  // the 4000-sample clip after a 1000-sample one
    std::uint32_t bytes;
};

void PrintTo(const SecondClip& row, std::ostream* os) { *os << row.name; }

class ScriptAddresses : public ::testing::TestWithParam<SecondClip> {};

TEST_P(ScriptAddresses, AdvanceByTheImageBytesOfEachClip) {
    const SecondClip& row = GetParam();
    TempDir dir;
    dir.write("one.wav", clip16(1000));
    dir.write("two.wav", clip16(4000));
    ConvertRun run = convert(dir, "one.wav\ntwo.wav\n", "8000", row.bits);
    std::string lines = "\t\tvos_mac\t0x000000,0x0003e8,08000\t;one.wav\r\n" + row.second_line;
    EXPECT_EQ(run.result.status, 0);
    EXPECT_EQ(run.script, lines);
    EXPECT_EQ(run.result.out, lines + done_text(row.bytes));
    DecodedHex hex = decode_hex(run.hex);
    EXPECT_EQ(hex.error, "");
    EXPECT_EQ(hex.image.size(), (row.bytes + 15) / 16 * 16);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptAddresses,
    ::testing::Values(SecondClip{"EightBits", "8", "\t\tvos_mac\t0x0003e8,0x000fa0,08000\t;two.wav\r\n", 5000},
                      SecondClip{"TwelveBits", "12", "\t\tvos_mac\t0x0005dc,0x000fa0,08000\t;two.wav\r\n", 7500},
                      SecondClip{"SixteenBits", "16", "\t\tvos_mac\t0x0007d0,0x000fa0,08000\t;two.wav\r\n", 10000}),
    [](const ::testing::TestParamInfo<SecondClip>& info) { return info.param.name; });

TEST(Script, LineAtAddress12c0) {
    TempDir dir;
    dir.write("first.wav", clip16(4800));
    dir.write("a.wav", clip16(4000));
    ConvertRun run = convert(dir, "first.wav\na.wav\n", "8000", "8");
    EXPECT_EQ(run.result.status, 0);
    EXPECT_EQ(run.script, "\t\tvos_mac\t0x000000,0x0012c0,08000\t;first.wav\r\n"
                          "\t\tvos_mac\t0x0012c0,0x000fa0,08000\t;a.wav\r\n");
}

// A clip too short for one group is listed with count 0 at the next clip's address.
TEST(Script, CountZeroSharesTheNextAddress) {
    TempDir dir;
    dir.write("short.wav", mono16(16000, {1}));
    dir.write("b.wav", clip16(4));
    ConvertRun run = convert(dir, "b.wav\nshort.wav\nb.wav\n", "8000", "8");
    std::string lines = "\t\tvos_mac\t0x000000,0x000004,08000\t;b.wav\r\n"
                        "\t\tvos_mac\t0x000004,0x000000,08000\t;short.wav\r\n"
                        "\t\tvos_mac\t0x000004,0x000004,08000\t;b.wav\r\n";
    EXPECT_EQ(run.result.status, 0);
    EXPECT_EQ(run.script, lines);
    EXPECT_EQ(run.result.out, lines + done_text(8));
}

struct CapacityRejection {
    std::string name;
    std::vector<std::pair<std::string, std::string>> files;  // name, bytes, in list order
    std::string bits;
    std::string lines;  // every script line, the rejected clip's last
};

std::ostream& operator<<(std::ostream& os, const CapacityRejection& c) { return os << c.name; }

class CapacityRejections : public ::testing::TestWithParam<CapacityRejection> {};

// Rejected after its line: the line is the console's last before the message,
// and neither output is made, nor anything else left beside the clips.
TEST_P(CapacityRejections, StopAfterTheClipsLine) {
    const CapacityRejection& row = GetParam();
    TempDir dir;
    std::string list;
    for (const auto& [name, bytes] : row.files) {
        dir.write(name, bytes);
        list += name + "\n";
    }
    ConvertRun run = convert(dir, list, "8000", row.bits);
    EXPECT_EQ(run.result.status, 1);
    EXPECT_EQ(run.result.out, row.lines + said("msg_capacity"));
    EXPECT_EQ(run.result.err, "");
    EXPECT_FALSE(run.script_made);
    EXPECT_FALSE(run.hex_made);
    std::set<std::string> names = {"list.txt"};
    for (const auto& file : row.files) names.insert(file.first);
    EXPECT_EQ(names_in(dir.path()), names);
}

std::string declared16(std::uint32_t size) {
    Wav wav;
    wav.data_size = size;
    return wav_bytes(wav);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CapacityRejections,
    ::testing::Values(
        CapacityRejection{"OneSampleOver", {{"big.wav", declared8(0x1000001)}}, "8",
                          "\t\tvos_mac\t0x000000,0x1000001,08000\t;big.wav\r\n"},
        // The check adds samples, not bytes: the same count fails at 16 bits and at 12.
        CapacityRejection{"OneSampleOverAt16", {{"big.wav", declared16(0x2000002)}}, "16",
                          "\t\tvos_mac\t0x000000,0x1000001,08000\t;big.wav\r\n"},
        CapacityRejection{"OneSampleOverAt12", {{"big.wav", declared16(0x2000004)}}, "12",
                          "\t\tvos_mac\t0x000000,0x1000002,08000\t;big.wav\r\n"},
        CapacityRejection{"AfterAnEarlierClip", {{"a.wav", clip16(4)}, {"big.wav", declared8(0xFFFFFD)}}, "8",
                          "\t\tvos_mac\t0x000000,0x000004,08000\t;a.wav\r\n"
                          "\t\tvos_mac\t0x000004,0xfffffd,08000\t;big.wav\r\n"},
        // A sum in 32 bits would wrap to 0 here and let the clip overrun the image.
        CapacityRejection{"NearFourGiBDoesNotWrap", {{"a.wav", clip16(16)}, {"huge.wav", declared8(0xFFFFFFF0)}}, "8",
                          "\t\tvos_mac\t0x000000,0x000010,08000\t;a.wav\r\n"
                          "\t\tvos_mac\t0x000010,0xfffffff0,08000\t;huge.wav\r\n"},
        CapacityRejection{"LargestDeclaredSize", {{"a.wav", clip16(1)}, {"huge.wav", declared8(0xFFFFFFFF)}}, "8",
                          "\t\tvos_mac\t0x000000,0x000001,08000\t;a.wav\r\n"
                          "\t\tvos_mac\t0x000001,0xffffffff,08000\t;huge.wav\r\n"}),
    [](const ::testing::TestParamInfo<CapacityRejection>& info) { return info.param.name; });

// 0x7FFFFF declared 16-bit samples (all missing, so all at the bottom of the
// scale) fill 0xFFFFFE bytes; a 2-sample clip then brings the sum to exactly
// 0x1000000 and is accepted, its image ending past 16 MiB.
TEST(Capacity, SumOfExactlyTheLimitIsAccepted) {
    TempDir dir;
    dir.write("big.wav", declared16(0xFFFFFE));
    dir.write("two.wav", clip16(2));
    ConvertRun run = convert(dir, "big.wav\ntwo.wav\n", "8000", "16");
    std::string lines = "\t\tvos_mac\t0x000000,0x7fffff,08000\t;big.wav\r\n"
                        "\t\tvos_mac\t0xfffffe,0x000002,08000\t;two.wav\r\n";
    EXPECT_EQ(run.result.status, 0);
    EXPECT_EQ(run.script, lines);
    EXPECT_EQ(run.result.out, lines + done_text(0x1000002));
    DecodedHex hex = decode_hex(run.hex);
    ASSERT_EQ(hex.error, "");
    ASSERT_EQ(hex.image.size(), 0x1000010u);
    EXPECT_EQ(hex.image.find_first_not_of('\0'), 0x1000000u);
    EXPECT_EQ(hex.image.substr(0xFFFFFE), std::string("\x00\x00\xFF\xFF", 4) + std::string(14, '\xFF'));
    EXPECT_EQ(hex.lines[hex.lines.size() - 3], ":020000040100F9");
}

}  // namespace
