// Level stretching and sample packing: the values a clip takes in the image.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "../convert/level.hpp"
#include "convert_run.hpp"
#include "hex_decoder.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"

namespace {

// 16-bit samples given as offset-binary values (0x8000 is the middle).
std::string offset16(const std::vector<std::uint16_t>& values) {
    std::string out;
    for (std::uint16_t v : values) out += le16(static_cast<std::uint16_t>(v ^ 0x8000));
    return out;
}

std::string bytes(const std::vector<int>& values) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

Wav clip(std::uint32_t rate, std::uint16_t bits, const std::string& data) {
    Wav wav;
    wav.rate = rate;
    wav.bits = bits;
    wav.data = data;
    return wav;
}

struct Conversion {
    std::string name;
    Wav wav;
    std::string bits;     // P5; P4 is 8000
    std::uint32_t count;  // output samples
    std::string image;    // the clip's bytes
};

std::ostream& operator<<(std::ostream& os, const Conversion& c) { return os << c.name; }

class ClipValues : public ::testing::TestWithParam<Conversion> {};

TEST_P(ClipValues, LandInTheImage) {
    const Conversion& row = GetParam();
    TempDir dir;
    dir.write("a.wav", wav_bytes(row.wav));
    ConvertRun run = convert(dir, "a.wav\n", "8000", row.bits);
    std::string line = script_line(0, row.count, 8000, "a.wav");
    EXPECT_EQ(run.result.status, 0);
    EXPECT_EQ(run.result.out, line + done_text(static_cast<std::uint32_t>(row.image.size())));
    DecodedHex hex = decode_hex(run.hex);
    EXPECT_EQ(hex.error, "");
    EXPECT_EQ(hex.image, padded(row.image));
}

const std::vector<std::uint16_t> worked = {0x1234, 0xABCD, 0x0000, 0xFFFF};

// A data chunk that claims 8 bytes where the file holds 5: the half sample
// and the missing one are both the middle of the scale.
Wav declared_beyond_the_file() {
    Wav wav = clip(8000, 16, offset16({0x0000, 0xFFFF}) + "\x01");
    wav.data_size = 8;
    return wav;
}

// Two samples present and a third missing: the missing one (0x8000) takes part
// in the range, so 0x4000 and 0x5000 do not stretch to the full scale.
Wav missing_sample_sets_the_range() {
    Wav wav = clip(8000, 16, offset16({0x4000, 0x5000}));
    wav.data_size = 6;
    return wav;
}

Wav missing_eight_bit_samples() {
    Wav wav = clip(8000, 8, bytes({0x00, 0xFF}));
    wav.data_size = 4;
    return wav;
}

const Conversion clip_values[] = {
    Conversion{"TwoNeighboursBecome0And32768", clip(8000, 16, offset16({100, 101, 100})), "16", 3,
               bytes({0x00, 0x00, 0x00, 0x80, 0x00, 0x00})},
    Conversion{"DigitalSilenceIsAllZero", clip(8000, 16, offset16({5, 5, 5, 5})), "16", 4,
               std::string(8, '\0')},
    Conversion{"EightBitSilenceIsAllZero", clip(8000, 8, bytes({0x80, 0x80, 0x80})), "8", 3,
               std::string(3, '\0')},
    Conversion{"PackedAt16", clip(8000, 16, offset16(worked)), "16", 4,
               bytes({0x34, 0x12, 0xCD, 0xAB, 0x00, 0x00, 0xFF, 0xFF})},
    Conversion{"PackedAt8", clip(8000, 16, offset16(worked)), "8", 4, bytes({0x12, 0xAB, 0x00, 0xFF})},
    Conversion{"PackedAt12", clip(8000, 16, offset16(worked)), "12", 4,
               bytes({0x12, 0x3C, 0xAB, 0x00, 0x0F, 0xFF})},
    // The odd last sample that 12 bits drop is never read, so it does not
    // widen the range either: where it is the clip's extreme, the 12-bit
    // image is no longer the upper bits of the 16-bit one (0x1111 there,
    // 0xFFF0 here).
    Conversion{"OddCountAt16KeepsTheLastSample", clip(8000, 16, offset16({0x1000, 0x2000, 0xFFFF})),
               "16", 3, bytes({0x00, 0x00, 0x11, 0x11, 0xFE, 0xFF})},
    Conversion{"OddCountAt12DropsTheLastSample", clip(8000, 16, offset16({0x1000, 0x2000, 0xFFFF})),
               "12", 2, bytes({0x00, 0x0F, 0xFF})},
    // Groups of 2 at 16000 to 8000: (0, 0) and (100, 101); the second's
    // truncated average 100 is max, its rounded one 101 scales to 65536.
    Conversion{"RoundedAverageAboveMaxHeldAt65535",
               clip(16000, 16, offset16({0, 0, 100, 101})), "16", 2, bytes({0x00, 0x00, 0xFF, 0xFF})},
    Conversion{"SingleGroupAboveItsOwnMax", clip(16000, 16, offset16({100, 101})), "8", 1,
               bytes({0xFF})},
    // Groups of 3 at 24000: halves and more round up, less rounds down.
    Conversion{"GroupAveragesRound",
               clip(24000, 16, offset16({0, 0, 0, 0xFFFF, 0xFFFF, 0xFFFF, 0, 1, 1, 0, 0, 1})), "16", 4,
               bytes({0x00, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00})},
    // Range 6: step 3 * 65536 divides exactly, so the zero lands on 0x8000
    // itself, which a reciprocal rounded down would miss by one.
    Conversion{"ZeroOfTheRangeMinus3To2IsExactlyTheMiddle",
               clip(8000, 16, offset16({0x7FFD, 0x7FFE, 0x7FFF, 0x8000, 0x8001, 0x8002})), "16", 6,
               bytes({0x00, 0x00, 0xAA, 0x2A, 0x55, 0x55, 0x00, 0x80, 0xAA, 0xAA, 0x55, 0xD5})},
    Conversion{"DeclaredBeyondTheFile", declared_beyond_the_file(), "16", 4,
               bytes({0x00, 0x00, 0xFF, 0xFF, 0x00, 0x80, 0x00, 0x80})},
    Conversion{"DeclaredBeyondTheFileAt8", declared_beyond_the_file(), "8", 4, bytes({0x00, 0xFF, 0x80, 0x80})},
    Conversion{"MissingSampleTakesPartInTheRange", missing_sample_sets_the_range(), "16", 3,
               bytes({0x00, 0x00, 0xFF, 0x3F, 0xFC, 0xFF})},
    Conversion{"MissingEightBitSamples", missing_eight_bit_samples(), "8", 4, bytes({0x00, 0xFF, 0x80, 0x80})},
};

std::string name_of(const ::testing::TestParamInfo<Conversion>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Table, ClipValues, ::testing::ValuesIn(clip_values), name_of);

// A clip repeated until it has 65,536 groups or more keeps its range, so each
// copy must come out as the short clip does: every row of the table above whose
// copies line up with its groups (its samples all used, none declared missing).
std::vector<Conversion> repeatable_values() {
    std::vector<Conversion> rows;
    for (const Conversion& row : clip_values) {
        std::size_t samples = row.wav.data.size() / (row.wav.bits / 8) / row.wav.channels;
        std::uint32_t ratio = (row.wav.rate + 4000) / 8000;
        if (!row.wav.data_size && samples == std::size_t{row.count} * ratio) rows.push_back(row);
    }
    return rows;
}

class LongClipValues : public ::testing::TestWithParam<Conversion> {};

TEST_P(LongClipValues, RepeatTheShortClip) {
    const Conversion& row = GetParam();
    const std::uint32_t copies = (65536 + row.count - 1) / row.count;
    Wav wav = row.wav;
    std::string image;
    wav.data.clear();
    for (std::uint32_t k = 0; k < copies; ++k) {
        wav.data += row.wav.data;
        image += row.image;
    }
    TempDir dir;
    dir.write("a.wav", wav_bytes(wav));
    ConvertRun run = convert(dir, "a.wav\n", "8000", row.bits);
    EXPECT_EQ(run.result.status, 0);
    EXPECT_EQ(run.result.out, script_line(0, row.count * copies, 8000, "a.wav") +
                                  done_text(static_cast<std::uint32_t>(image.size())));
    DecodedHex hex = decode_hex(run.hex);
    EXPECT_EQ(hex.error, "");
    EXPECT_TRUE(hex.image == padded(image)) << "the image differs from the short clip's, repeated";
}

INSTANTIATE_TEST_SUITE_P(Table, LongClipValues, ::testing::ValuesIn(repeatable_values()), name_of);

// The reciprocals against plain division. Every group size, and at each
// rounded average the sums on both sides of it, where a reciprocal that errs
// shows first.
TEST(Reciprocals, GroupAverageEqualsPlainDivisionForEveryGroupSize) {
    for (std::uint32_t group = 1; group <= 200; ++group) {
        const Scale scale = make_scale(static_cast<std::uint16_t>(group), 0, 65535);
        const std::uint32_t half = group / 2;
        auto check = [&](std::uint32_t sum) {
            std::uint32_t plain = (sum + half) / group;
            if (level_step(sum, scale) != plain) {
                ADD_FAILURE() << "group of " << group << ", sum " << sum << ": " << level_step(sum, scale)
                              << " for " << plain;
                return false;
            }
            return true;
        };
        const std::uint32_t top = group * 65535;  // every sample at the top of the scale
        if (!check(0) || !check(top)) return;
        for (std::uint32_t average = 1; average <= 65535; ++average) {
            std::uint32_t edge = average * group - half;  // the first sum that rounds to average
            if (!check(edge - 1) || !check(edge) || !check(edge + average % group)) return;
        }
    }
}

// Every range from 1 to 65536, each at the steps where step * 65536 divides
// exactly by the range (the zero of -3..2 is one), one below each, and a
// sample of the rest; a rounded average one above max is held at the top.
TEST(Reciprocals, StretchEqualsPlainDivisionForEveryRange) {
    for (std::uint32_t range = 1; range <= 65536; ++range) {
        const std::uint16_t lowest = static_cast<std::uint16_t>(65536 - range);
        const Scale scale = make_scale(1, lowest, 65535);
        auto check = [&](std::uint32_t step) {
            std::uint32_t plain = std::min<std::uint32_t>(step * 65536ull / range, 65535);
            std::uint16_t fast = stretched(static_cast<std::uint16_t>(step), scale);
            if (fast != plain) {
                ADD_FAILURE() << "range " << range << ", step " << step << ": " << fast << " for " << plain;
                return false;
            }
            return true;
        };
        const std::uint32_t last = std::min<std::uint32_t>(range, 65535);
        const std::uint32_t exact = range / std::gcd(range, 65536u);
        for (std::uint32_t step = exact; step <= last; step += exact) {
            if (!check(step) || !check(step - 1)) return;
        }
        for (std::uint32_t step = 0; step <= last; step += std::max<std::uint32_t>(1, range / 64)) {
            if (!check(step)) return;
        }
        if (!check(last)) return;
    }
}

std::string run_one(const std::string& file, const std::string& bits, std::uint32_t count,
                    std::uint32_t image_bytes) {
    TempDir dir;
    dir.write("a.wav", file);
    ConvertRun run = convert(dir, "a.wav\n", "8000", bits);
    EXPECT_EQ(run.result.status, 0);
    EXPECT_EQ(run.result.out, script_line(0, count, 8000, "a.wav") + done_text(image_bytes));
    DecodedHex hex = decode_hex(run.hex);
    EXPECT_EQ(hex.error, "");
    return hex.image.substr(0, image_bytes);
}

// Every value from -32768 to 32767 once: the divisor is 65536 and nothing changes.
TEST(ClipLevels, FullRange16BitClipIsUnchanged) {
    std::vector<std::uint16_t> all;
    std::string expected;
    for (std::uint32_t v = 0; v < 65536; ++v) {
        std::uint16_t value = static_cast<std::uint16_t>((v * 40503u) & 0xFFFF);  // every value, shuffled
        all.push_back(value);
        expected += le16(value);
    }
    EXPECT_EQ(run_one(wav_bytes(clip(8000, 16, offset16(all))), "16", 65536, 131072), expected);
}

// 8-bit x is x * 257; with every byte value present each one comes back as itself.
TEST(ClipLevels, EightBitFullRangeIsUnchanged) {
    std::string data, expected16;
    for (int x = 0; x < 256; ++x) {
        data += static_cast<char>(255 - x);
        expected16 += std::string(2, static_cast<char>(255 - x));
    }
    EXPECT_EQ(run_one(wav_bytes(clip(8000, 8, data)), "8", 256, 256), data);
    EXPECT_EQ(run_one(wav_bytes(clip(8000, 8, data)), "16", 256, 512), expected16);
}

// 0x40..0xC0 stretches from 0 to one step below the top: 0xC0C0 goes to
// 0x8080 * 65536 / 0x8081 = 0xFFFE, the middle 0x80 to 0x7FFF.
TEST(ClipLevels, EightBitPartRangeStretchesToJustBelowTheTop) {
    std::string data;
    for (int x = 0x40; x <= 0xC0; ++x) data += static_cast<char>(x);
    std::string image = run_one(wav_bytes(clip(8000, 8, data)), "16", 129, 258);
    ASSERT_EQ(image.size(), 258u);
    auto at = [&](std::size_t k) {
        return static_cast<unsigned>(static_cast<std::uint8_t>(image[2 * k]) |
                                     static_cast<std::uint8_t>(image[2 * k + 1]) << 8);
    };
    EXPECT_EQ(at(0), 0x0000u);
    EXPECT_EQ(at(1), 0x01FFu);
    EXPECT_EQ(at(0x40), 0x7FFFu);
    EXPECT_EQ(at(0x80), 0xFFFEu);
    for (std::size_t k = 1; k < 129; ++k) EXPECT_GT(at(k), at(k - 1)) << k;
}

// Each clip is stretched on its own and stored right after the previous one;
// 12-bit pairs start again at each clip's first sample.
TEST(ClipLevels, ClipsFollowEachOtherWithoutGaps) {
    TempDir dir;
    dir.write("three.wav", wav_bytes(clip(8000, 8, bytes({0x00, 0xFF, 0x80}))));
    dir.write("five.wav", wav_bytes(clip(8000, 8, bytes({0xFF, 0x00, 0x10, 0x20, 0x30}))));
    ConvertRun run = convert(dir, "three.wav\nfive.wav\n", "8000", "8");
    std::string lines = script_line(0, 3, 8000, "three.wav") + script_line(3, 5, 8000, "five.wav");
    EXPECT_EQ(run.result.status, 0);
    EXPECT_EQ(run.script, lines);
    EXPECT_EQ(run.result.out, lines + done_text(8));
    DecodedHex hex = decode_hex(run.hex);
    EXPECT_EQ(hex.error, "");
    EXPECT_EQ(hex.image, padded(bytes({0x00, 0xFF, 0x80, 0xFF, 0x00, 0x10, 0x20, 0x30})));
}

TEST(ClipLevels, TwelveBitPairsStartAtEachClip) {
    TempDir dir;
    dir.write("a.wav", wav_bytes(clip(8000, 16, offset16({0x1234, 0xABCD, 0x0000, 0xFFFF}))));
    dir.write("b.wav", wav_bytes(clip(8000, 16, offset16({0xFFFF, 0x0000}))));
    ConvertRun run = convert(dir, "a.wav\nb.wav\n", "8000", "12");
    std::string lines = script_line(0, 4, 8000, "a.wav") + script_line(6, 2, 8000, "b.wav");
    EXPECT_EQ(run.result.status, 0);
    EXPECT_EQ(run.result.out, lines + done_text(9));
    DecodedHex hex = decode_hex(run.hex);
    EXPECT_EQ(hex.error, "");
    EXPECT_EQ(hex.image, padded(bytes({0x12, 0x3C, 0xAB, 0x00, 0x0F, 0xFF, 0xFF, 0xF0, 0x00})));
}

}  // namespace
