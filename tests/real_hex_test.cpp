// The HEX files load in the standard readers (objcopy, srec_cat) to exactly
// the image, past the first 64 KiB and up to the largest image the capacity
// check admits. (One sample more: script_test's CapacityRejections.)
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "convert_run.hpp"
#include "real_tools.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"

namespace {

#define REQUIRE_HEX_TOOLS()    \
    REQUIRE_TOOL("objcopy");   \
    REQUIRE_TOOL("srec_cat")

struct ReadBack {
    std::string name;
    std::string data;   // the clip's samples, at 8000
    std::string bits;   // sample width and P5 alike
    std::string image;  // the image the HEX file stands for, before its padding
    std::vector<std::string> segments;  // the linear address records past the first
};

void PrintTo(const ReadBack& row, std::ostream* os) { *os << row.name; }

class RealHexReadBack : public testing::TestWithParam<ReadBack> {};

// Both readers load the file to exactly the image and its 0xFF padding,
// across the linear address records of every 64 KiB segment.
TEST_P(RealHexReadBack, LoadsToTheImageAndItsPadding) {
    REQUIRE_HEX_TOOLS();
    const ReadBack& row = GetParam();
    TempDir dir;
    Wav wav;
    wav.bits = static_cast<std::uint16_t>(std::stoi(row.bits));
    wav.data = row.data;
    dir.write("clip.wav", wav_bytes(wav));
    dir.write("list.txt", "clip.wav\n");
    ToolResult r = run_wav2rom({"o.hex", "s.txt", "list.txt", "8000", row.bits}, dir.path());
    ASSERT_EQ(r.status, 0) << r.out;
    std::string hex = dir.read("o.hex");
    for (const std::string& record : row.segments) {
        EXPECT_NE(hex.find(record + "\r\n"), std::string::npos) << record;
    }
    std::size_t padding = (16 - row.image.size() % 16) % 16;
    EXPECT_TRUE(hex_read_back(dir, "o.hex") == row.image + std::string(padding, '\xFF'));
}

// A 16-bit ramp through every value, and past it: the clip uses the whole
// scale, so each sample is stored unchanged as offset binary.
ReadBack sixteen_bit_ramp() {
    const std::uint32_t n = 65536 + 1003;
    ReadBack row{"SixteenBitRampPastTwoSegments", "", "16", "", {":020000040001F9", ":020000040002F8"}};
    for (std::uint32_t i = 0; i < n; ++i) {
        row.data += le16(static_cast<std::uint16_t>(i + 0x8000));  // signed: -32768 upwards
        row.image += le16(static_cast<std::uint16_t>(i));
    }
    return row;
}

// 70,001 bytes holding 0 and 255: stored unchanged, one byte into the second segment's last record.
ReadBack eight_bit_pattern() {
    ReadBack row{"EightBitPatternIntoTheSecondSegment", "", "8", "", {":020000040001F9"}};
    for (std::size_t i = 0; i < 70001; ++i) row.data += static_cast<char>((i * 7 + 3) % 256);
    row.image = row.data;
    return row;
}

INSTANTIATE_TEST_SUITE_P(Table, RealHexReadBack, testing::Values(sixteen_bit_ramp(), eight_bit_pattern()),
                         [](const testing::TestParamInfo<ReadBack>& info) { return info.param.name; });

const std::uint32_t capacity = 0x1000000;

// Every byte value over and over at 8 bits: stored unchanged, 16 MiB of them.
TEST(RealHex, LargestImageTheCapacityAdmitsAtEightBitsLoadsWhole) {
    REQUIRE_HEX_TOOLS();
    std::string data(capacity, '\0');
    for (std::uint32_t i = 0; i < capacity; ++i) data[i] = static_cast<char>(i);
    TempDir dir;
    dir.write("full.wav", mono8(data));
    dir.write("list.txt", "full.wav\n");
    ToolResult r = run_wav2rom({"o.hex", "s.txt", "list.txt", "8000", "8"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.out;
    std::string line = "\t\tvos_mac\t0x000000,0x1000000,08000\t;full.wav\r\n";
    EXPECT_EQ(r.out, line + done_text(16777216));
    EXPECT_TRUE(hex_read_back(dir, "o.hex") == data);
}

}  // namespace
