// The Intel HEX file: exact records for small images, segments for large ones.
// (The standard tools reading it back: real_hex_test.)
#include <gtest/gtest.h>

#include <cstdint>

#include "convert_run.hpp"
#include "hex_decoder.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"

namespace {

// The file as a.wav, converted to 8 bits: an 8-bit clip holding both 0x00 and
// 0xFF passes to the image unchanged.
ConvertRun convert_one(const TempDir& dir, const std::string& file) {
    dir.write("a.wav", file);
    return convert(dir, "a.wav\n", "8000", "8");
}

const std::string ff15(15 * 2, 'F');

TEST(IntelHex, EmptyImageIsTheEndRecordAlone) {
    TempDir dir;
    ConvertRun run = convert(dir, "");
    EXPECT_EQ(run.result.status, 0);
    EXPECT_EQ(run.hex, ":00000001FF\r\n");
    EXPECT_EQ(run.script, "");
    EXPECT_EQ(run.result.out, done_text(0));
}

// One sample alone is its own minimum: the image byte is 0x00, padded with fifteen FF.
TEST(IntelHex, OneByteImageIsPaddedButCountedAsOne) {
    TempDir dir;
    ConvertRun run = convert_one(dir, mono8("\x42"));
    EXPECT_EQ(run.result.status, 0);
    EXPECT_EQ(run.hex, ":020000040000FA\r\n:1000000000" + ff15 + "FF\r\n:00000001FF\r\n");
    EXPECT_EQ(run.result.out, script_line(0, 1, 8000, "a.wav") + done_text(1));
}

// Group (100, 101) at 16000 to 8000: the rounded average lies above max and
// is held at the top, so the one byte is 0xFF and the checksum 00.
TEST(IntelHex, OneByteImageOfFF) {
    TempDir dir;
    Wav wav;
    wav.rate = 16000;
    wav.data = le16(100 ^ 0x8000) + le16(101 ^ 0x8000);
    ConvertRun run = convert_one(dir, wav_bytes(wav));
    EXPECT_EQ(run.result.status, 0);
    EXPECT_EQ(run.hex, ":020000040000FA\r\n:10000000FF" + ff15 + "00\r\n:00000001FF\r\n");
    EXPECT_EQ(run.result.out, script_line(0, 1, 8000, "a.wav") + done_text(1));
}

TEST(IntelHex, SixteenZeroBytesNeedNoPadding) {
    TempDir dir;
    ConvertRun run = convert_one(dir, mono8(std::string(16, '\x37')));
    EXPECT_EQ(run.result.status, 0);
    EXPECT_EQ(run.hex, ":020000040000FA\r\n:10000000" + std::string(32, '0') + "F0\r\n:00000001FF\r\n");
    EXPECT_EQ(run.result.out, script_line(0, 16, 8000, "a.wav") + done_text(16));
}

// Seventeen bytes: a full record, then 0x80 and fifteen FF at lower address 0x0010.
TEST(IntelHex, SecondRecordCarriesItsAddressAndPadding) {
    TempDir dir;
    std::string samples = std::string("\x00\xFF", 2) + std::string(14, '\0') + "\x80";
    ConvertRun run = convert_one(dir, mono8(samples));
    EXPECT_EQ(run.result.status, 0);
    EXPECT_EQ(run.hex, ":020000040000FA\r\n"
                       ":1000000000FF0000000000000000000000000000F1\r\n"
                       ":1000100080" + ff15 + "6F\r\n"
                       ":00000001FF\r\n");
    EXPECT_EQ(run.result.out, script_line(0, 17, 8000, "a.wav") + done_text(17));
}

std::string pattern(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += static_cast<char>((i * 7 + 3) % 256);
    return s;
}

// 65,537 bytes: segment 0 with its 4096 records, then the record for segment 1
// and one data record holding the last byte (0x03) and fifteen FF.
TEST(IntelHex, ImageOf65537BytesOpensASecondSegment) {
    TempDir dir;
    std::string samples = pattern(65537);
    ConvertRun run = convert_one(dir, mono8(samples));
    EXPECT_EQ(run.result.status, 0);
    EXPECT_EQ(run.result.out, script_line(0, 65537, 8000, "a.wav") + done_text(65537));
    DecodedHex hex = decode_hex(run.hex);
    ASSERT_EQ(hex.error, "");
    ASSERT_EQ(hex.lines.size(), 1u + 4096u + 1u + 1u + 1u);
    EXPECT_EQ(hex.lines[0], ":020000040000FA");
    EXPECT_EQ(hex.lines[4097], ":020000040001F9");
    EXPECT_EQ(hex.lines[4098], ":1000000003" + ff15 + "FC");
    EXPECT_EQ(hex.lines[4099], ":00000001FF");
    EXPECT_EQ(hex.image, padded(samples));
    for (std::size_t k = 1; k <= 4096; ++k) {
        ASSERT_EQ(hex.records[k].type, 0x00);
        ASSERT_EQ(hex.records[k].address, (k - 1) * 16);
        ASSERT_EQ(hex.records[k].data.size(), 16u);
    }
}

}  // namespace
