// The HEX files load in the standard readers (objcopy, srec_cat) to exactly
// the image, past the first 64 KiB and up to the largest image the capacity
// check admits.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "real_tools.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"

namespace {

#define REQUIRE_HEX_TOOLS()    \
    REQUIRE_TOOL("objcopy");   \
    REQUIRE_TOOL("srec_cat")

// A 16-bit ramp through every value, and past it: the clip uses the whole
// scale, so each sample is stored unchanged as offset binary.
TEST(RealHex, ImageBeyondSixtyFourKibLoadsWithItsAddressRecords) {
    REQUIRE_HEX_TOOLS();
    const std::uint32_t n = 65536 + 1003;
    std::string data, image;
    for (std::uint32_t i = 0; i < n; ++i) {
        data += le16(static_cast<std::uint16_t>(i + 0x8000));  // signed: -32768 upwards
        image += le16(static_cast<std::uint16_t>(i));
    }
    TempDir dir;
    Wav wav;
    wav.data = data;
    dir.write("ramp.wav", wav_bytes(wav));
    dir.write("list.txt", "ramp.wav\n");
    ToolResult r = run_wav2rom({"o.hex", "s.txt", "list.txt", "8000", "16"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.out;
    std::string hex = dir.read("o.hex");
    EXPECT_NE(hex.find(":020000040001F9\r\n"), std::string::npos);
    EXPECT_NE(hex.find(":020000040002F8\r\n"), std::string::npos);
    EXPECT_EQ(hex_read_back(dir, "o.hex"), image + std::string(10, '\xFF'));
}

const std::uint32_t capacity = 0x1000000;

// Every byte value over and over at 8 bits: stored unchanged, 16 MiB of them.
TEST(RealHex, LargestImageTheCapacityAdmitsAtEightBitsLoadsWhole) {
    REQUIRE_HEX_TOOLS();
    std::string data(capacity, '\0');
    for (std::uint32_t i = 0; i < capacity; ++i) data[i] = static_cast<char>(i);
    TempDir dir;
    Wav wav;
    wav.bits = 8;
    wav.data = data;
    dir.write("full.wav", wav_bytes(wav));
    dir.write("list.txt", "full.wav\n");
    ToolResult r = run_wav2rom({"o.hex", "s.txt", "list.txt", "8000", "8"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.out;
    std::string line = "\t\tvos_mac\t0x000000,0x1000000,08000\t;full.wav\r\n";
    EXPECT_EQ(r.out, line + cp932("HEXﾌｧｲﾙに16777216ﾊﾞｲﾄ出力しました\n"));
    EXPECT_TRUE(hex_read_back(dir, "o.hex") == data);
}

// One sample more is refused right after its line, before anything is read
// or written: the declared size alone decides.
TEST(RealHex, OneSampleBeyondTheCapacityIsRefusedAfterItsLine) {
    TempDir dir;
    Wav wav;
    wav.bits = 8;
    wav.data = std::string(64, '\x80');
    wav.data_size = capacity + 1;
    dir.write("over.wav", wav_bytes(wav));
    dir.write("list.txt", "over.wav\n");
    ToolResult r = run_wav2rom({"o.hex", "s.txt", "list.txt", "8000", "8"}, dir.path());
    EXPECT_EQ(r.status, 1);
    std::string line = "\t\tvos_mac\t0x000000,0x1000001,08000\t;over.wav\r\n";
    EXPECT_EQ(r.out, line + cp932("合計ﾊﾞｲﾄ数が0x1000000を超えた\n"));
    EXPECT_EQ(dir.read("s.txt"), line);
    EXPECT_EQ(dir.read("o.hex"), "");
}

}  // namespace
