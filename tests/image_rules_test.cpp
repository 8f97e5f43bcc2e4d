// The rules every tool shares, one table each: what the converter writes, rom2wav
// reads back and romplan foresees all come from these.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "../image/capacity.hpp"
#include "../image/duration.hpp"
#include "../image/hex_record.hpp"
#include "../image/list_rules.hpp"
#include "../image/listed_file.hpp"
#include "../image/number.hpp"
#include "../image/pair.hpp"
#include "../image/script_line.hpp"
#include "../image/widths.hpp"

using namespace rules;

namespace {

TEST(ImageRules, WidthsAndTheBytesOfAClip) {
    struct Row {
        unsigned bits;
        std::uint32_t samples;
        std::uint64_t bytes;
    } rows[] = {
        {8, 5, 5},           {12, 4, 6},           {16, 5, 10},
        {12, 0, 0},          {16, 0x1000000, 0x2000000},
        {8, 0xffffffff, 0xffffffff},  {16, 0xffffffff, 0x1fffffffe},  {12, 0xfffffffe, 0x17ffffffd},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(clip_bytes(r.samples, r.bits), r.bytes) << r.samples << " at " << r.bits;
    }
    for (unsigned bits = 0; bits <= 32; ++bits) {
        EXPECT_EQ(is_image_width(bits), bits == 8 || bits == 12 || bits == 16) << bits;
        EXPECT_EQ(width_packs_pairs(bits), bits == 12) << bits;
    }
}

// Each row of the width table: its unit, its full scale, and the row that
// width_of finds for its bits.
TEST(ImageRules, EachWidthsUnitAndFullScale) {
    struct Row {
        std::uint16_t bits;
        unsigned samples, bytes;
        std::uint16_t full;
    } rows[] = {
        {8, 1, 1, 0xFF00},
        {12, 2, 3, 0xFFF0},
        {16, 1, 2, 0xFFFF},
    };
    ASSERT_EQ(image_width_count, std::size(rows));
    for (unsigned k = 0; k < image_width_count; ++k) {
        const ImageWidth& w = image_widths[k];
        EXPECT_EQ(w.bits, rows[k].bits) << k;
        EXPECT_EQ(w.samples, rows[k].samples) << w.bits;
        EXPECT_EQ(w.bytes, rows[k].bytes) << w.bits;
        EXPECT_EQ(w.full, rows[k].full) << w.bits;
        EXPECT_EQ(&width_of(w.bits), &w) << w.bits;
    }
}

// Four samples, packed a unit at a time, then each read back as the clip
// streams. The two samples of the edge case 12 34 and AB CD, then two that
// keep only the top bit and only the bottom ones.
TEST(ImageRules, EachWidthPacksAndUnpacksAClip) {
    const std::uint16_t samples[4] = {0x1234, 0xABCD, 0x8000, 0x000F};
    struct Row {
        unsigned bits;
        std::vector<std::uint8_t> bytes;
        std::uint16_t read[4];  // read back, the dropped low bits zero
    } rows[] = {
        {8, {0x12, 0xAB, 0x80, 0x00}, {0x1200, 0xAB00, 0x8000, 0x0000}},
        {12, {0x12, 0x3C, 0xAB, 0x80, 0x00, 0x00}, {0x1230, 0xABC0, 0x8000, 0x0000}},
        {16, {0x34, 0x12, 0xCD, 0xAB, 0x00, 0x80, 0x0F, 0x00}, {0x1234, 0xABCD, 0x8000, 0x000F}},
    };
    for (const Row& r : rows) {
        const ImageWidth& w = width_of(r.bits);
        ASSERT_EQ(w.bits, r.bits);
        std::vector<std::uint8_t> clip(clip_bytes(4, r.bits) + 1, 0xEE);
        for (unsigned i = 0; i < 4; i += w.samples) w.pack(samples + i, clip.data() + i / w.samples * w.bytes);
        EXPECT_EQ(clip.back(), 0xEE) << r.bits << ": no byte past the clip";
        clip.pop_back();
        EXPECT_EQ(clip, r.bytes) << r.bits;
        for (std::uint32_t i = 0; i < 4; ++i) {
            EXPECT_EQ(w.unpack(clip.data(), i), r.read[i]) << r.bits << " sample " << i;
            EXPECT_EQ(w.unpack(clip.data(), i), samples[i] & w.full) << r.bits << " sample " << i;
        }
    }
}

// Samples counted from the clip's address, in 64 bits: exactly the limit passes.
TEST(ImageRules, CapacityCountsSamplesFromTheClipsAddress) {
    struct Row {
        std::uint32_t address;
        std::uint32_t samples;
        bool within;
    } rows[] = {
        {0, 0x1000000, true},   {0, 0x1000001, false},      {0xfffffe, 2, true},
        {0xffffff, 2, false},   {0x10, 0xfffffff0, false},  {1, 0xffffffff, false},
        {0x1000000, 0, true},   {0x1000001, 0, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(within_capacity(r.address, r.samples), r.within) << r.address << " + " << r.samples;
    }
}

// Tenths of a percent, half up: 0.05 % of the capacity is 8388.608 bytes.
TEST(ImageRules, TheCapacityShareIsInTenthsOfAPercentRoundedHalfUp) {
    struct Row {
        std::uint64_t bytes;
        std::uint64_t tenths;
    } rows[] = {
        {0, 0},           {8388, 0},           {8389, 1},           {143271, 9},
        {0x1000000, 1000}, {18874368, 1125},   {0x2000000, 2000},   {0xffffffff, 256000},
    };
    for (const Row& r : rows) EXPECT_EQ(capacity_share_tenths(r.bytes), r.tenths) << r.bytes;
}

// A, B: stored as A_hi, then A's and B's upper nibbles of their lower bytes, then B_hi.
TEST(ImageRules, TwelveBitPairsPackAndUnpack) {
    struct Row {
        std::uint16_t a, b;
        std::uint8_t bytes[3];
        std::uint16_t even, odd;  // read back, the low four bits gone
    } rows[] = {
        {0x1234, 0xABCD, {0x12, 0x3C, 0xAB}, 0x1230, 0xABC0},
        {0x0000, 0xFFFF, {0x00, 0x0F, 0xFF}, 0x0000, 0xFFF0},
        {0xFFFF, 0x0000, {0xFF, 0xF0, 0x00}, 0xFFF0, 0x0000},
        {0x000F, 0x000F, {0x00, 0x00, 0x00}, 0x0000, 0x0000},
        {0x8080, 0x7F7F, {0x80, 0x87, 0x7F}, 0x8080, 0x7F70},
    };
    for (const Row& r : rows) {
        std::uint8_t out[pair_bytes + 1] = {0, 0, 0, 0xEE};
        pack_pair(r.a, r.b, out);
        EXPECT_EQ(std::vector<std::uint8_t>(out, out + 4),
                  (std::vector<std::uint8_t>{r.bytes[0], r.bytes[1], r.bytes[2], 0xEE}))
            << std::hex << r.a << " " << r.b;
        EXPECT_EQ(pair_even(r.bytes), r.even) << std::hex << r.a;
        EXPECT_EQ(pair_odd(r.bytes), r.odd) << std::hex << r.b;
    }
}

TEST(ImageRules, HexChecksumIsTheTwosComplementOfTheSum) {
    struct Row {
        std::uint32_t sum;
        std::uint8_t checksum;
    } rows[] = {
        {0x02 + 0x04, 0xFA},              // :020000040000FA
        {0x02 + 0x04 + 0x01, 0xF9},       // :020000040001F9
        {0x10, 0xF0},                     // sixteen zero bytes at 0
        {0x10 + 0x80 + 15 * 0xFF, 0x7F},  // 80, then fifteen FF
        {0x01, 0xFF},                     // :00000001FF
        {0x100, 0x00},
        {0, 0x00},
    };
    for (const Row& r : rows) EXPECT_EQ(hex_checksum(r.sum), r.checksum) << std::hex << r.sum;
}

// The bytes of :02123404ABCD.. : count 2, address 0x1234, type 4, value 0xABCD.
TEST(ImageRules, HexRecordFieldsStandWhereTheRecordPutsThem) {
    const std::uint8_t record[] = {0x02, 0x12, 0x34, 0x04, 0xAB, 0xCD, 0x00};
    EXPECT_EQ(record[hex_at_count], 2);
    EXPECT_EQ(record[hex_at_type], hex_type_linear_address);
    EXPECT_EQ(hex_record_address(record), 0x1234);
    EXPECT_EQ(hex_record_value(record), 0xABCD);
    EXPECT_EQ(hex_head_bytes, 4u);
}

std::string text_of(const ScriptLine& line) { return std::string(line.text, line.size); }

TEST(ImageRules, ScriptLinesAreWrittenAsPrintfWouldAndReadBack) {
    const std::string longest(max_wav_name, 'n');
    struct Row {
        std::uint32_t address, samples, rate;
        std::string path, line;
    } rows[] = {
        {0, 0x1f40, 8000, "a.wav", "\t\tvos_mac\t0x000000,0x001f40,08000\t;a.wav\r\n"},
        {0x12c0, 0xfa0, 8000, "a.wav", "\t\tvos_mac\t0x0012c0,0x000fa0,08000\t;a.wav\r\n"},
        {0xfffffe, 0xffffffff, 44100, "b c.wav", "\t\tvos_mac\t0xfffffe,0xffffffff,44100\t;b c.wav\r\n"},
        {0x1000000, 1, 1000, "\x83\x5c.wav", "\t\tvos_mac\t0x1000000,0x000001,01000\t;\x83\x5c.wav\r\n"},
        {0xffffffff, 0, 44100, longest, "\t\tvos_mac\t0xffffffff,0x000000,44100\t;" + longest + "\r\n"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(text_of(script_line(r.address, r.samples, r.rate, r.path.c_str())), r.line);
        ScriptFields f{};
        ASSERT_TRUE(parse_script_line(r.line.c_str(), r.line.size() - 2, f)) << r.line;
        EXPECT_EQ(f.address, r.address);
        EXPECT_EQ(f.samples, r.samples);
        EXPECT_EQ(f.rate, r.rate);
        EXPECT_EQ(std::string(f.path, f.path_len), r.path);
    }
    // Any 32-bit rate fits the line, though no run asks for one beyond five digits.
    EXPECT_EQ(text_of(script_line(0, 0, 0xffffffff, "")), "\t\tvos_mac\t0x000000,0x000000,4294967295\t;\r\n");
    // At most 254 bytes of a name: as much as one read of the list holds.
    EXPECT_EQ(text_of(script_line(0, 0, 8000, (longest + "xyz").c_str())),
              "\t\tvos_mac\t0x000000,0x000000,08000\t;" + longest + "\r\n");
}

TEST(ImageRules, OnlyLinesAsTheConverterWritesThemAreRead) {
    const std::string longest(max_wav_name, 'n');
    const char* refused[] = {
        "",
        "\t\tvos_mac\t0x000000,0x000001,08000\t;",           // no path
        "\t\tvos_mac\t0x00000,0x000001,08000\t;a.wav",       // five address digits
        "\t\tvos_mac\t0x0000000,0x000001,08000\t;a.wav",     // a zero printf would not write
        "\t\tvos_mac\t0x00000A,0x000001,08000\t;a.wav",      // upper case
        "\t\tvos_mac\t0x000000,0x100000000,08000\t;a.wav",   // nine count digits
        "\t\tvos_mac\t0x000000,0x000001,8000\t;a.wav",       // four rate digits
        "\t\tvos_mac\t0x000000,0x000001,00999\t;a.wav",      // a rate below 1000
        "\t\tvos_mac\t0x000000,0x000001,44101\t;a.wav",      // above 44100
        "\t\tvos_mac\t0x000000,0x000001,080000\t;a.wav",     // six rate digits
        "\t\tvos_mac 0x000000,0x000001,08000\t;a.wav",       // a space for the tab
        "\t\tvos_mac\t0x000000;0x000001,08000\t;a.wav",
        "\t\tvos_mac\t0x000000,0x000001,08000 ;a.wav",
        " \t\tvos_mac\t0x000000,0x000001,08000\t;a.wav",
    };
    for (const char* line : refused) {
        ScriptFields f{};
        EXPECT_FALSE(parse_script_line(line, std::string(line).size(), f)) << line;
    }
    std::string too_long = "\t\tvos_mac\t0x000000,0x000001,08000\t;" + longest + "n";
    ScriptFields f{};
    EXPECT_FALSE(parse_script_line(too_long.c_str(), too_long.size(), f));
    EXPECT_TRUE(parse_script_line(too_long.c_str(), too_long.size() - 1, f));
}

// Exact to the sample, so that a total can be rounded once; a clip's own line
// rounds half a millisecond up.
TEST(ImageRules, DurationsExactAndRounded) {
    struct Row {
        std::uint64_t samples;
        std::uint32_t rate;
        std::uint64_t ms, rest, rounded;
    } rows[] = {
        {8000, 8000, 1000, 0, 1000}, {1, 2000, 0, 1000, 1},      {3, 2000, 1, 1000, 2},
        {1, 3000, 0, 1000, 0},       {2, 3000, 0, 2000, 1},      {1, 44100, 0, 1000, 0},
        {0, 1000, 0, 0, 0},          {0xffffffff, 1000, 0xffffffff, 0, 0xffffffff},
    };
    for (const Row& r : rows) {
        Duration d = exact_duration(r.samples, r.rate);
        EXPECT_EQ(d.ms, r.ms) << r.samples << " at " << r.rate;
        EXPECT_EQ(d.rest, r.rest) << r.samples << " at " << r.rate;
        EXPECT_EQ(rounded_ms(r.samples, r.rate), r.rounded) << r.samples << " at " << r.rate;
    }
}

// As atoi reads a parameter, and held at the int range where atoi's result is undefined.
TEST(ImageRules, NumbersAreReadAsAtoiReadsThem) {
    struct Row {
        const char* text;
        int value;
    } rows[] = {
        {"8000", 8000},       {"  \t+16", 16},       {"-1", -1},
        {"", 0},              {"abc", 0},            {"12abc", 12},
        {"65544", 65544},     {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
        {"0x10", 0},          {"- 5", 0},            {"007", 7},
    };
    for (const Row& r : rows) EXPECT_EQ(parse_int(r.text), r.value) << r.text;
}

// Told by the handle, never waiting: a FIFO without a writer opens at once.
TEST(ImageRules, AListedNameOpensAsWhatItIs) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("listed-" + std::to_string(getpid()));
    fs::create_directories(dir / "folder");
    std::FILE* f = std::fopen((dir / "file.wav").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    ASSERT_EQ(mkfifo((dir / "fifo.wav").c_str(), 0600), 0);
    struct Row {
        std::string name;
        ListedKind kind;
        int error;
    } rows[] = {
        {(dir / "file.wav").string(), ListedKind::file, 0},
        {(dir / "folder").string(), ListedKind::file, 0},
        {(dir / "fifo.wav").string(), ListedKind::fifo, 0},
        {"/dev/null", ListedKind::device, 0},
        {(dir / "missing.wav").string(), ListedKind::not_opened, ENOENT},
    };
    for (const Row& r : rows) {
        ListedOpen opened = open_listed(r.name.c_str());
        EXPECT_EQ(opened.kind, r.kind) << r.name;
        EXPECT_EQ(opened.error, r.error) << r.name;
        EXPECT_EQ(opened.fd >= 0, r.kind != ListedKind::not_opened) << r.name;
        if (opened.fd >= 0) close(opened.fd);
    }
    fs::remove_all(dir);
}

}  // namespace
