// romfix at the edges of its rules, where a slip of one byte or one
// comparison changes what the user gets: the copy rule's bounds, the pad
// byte of an odd chunk, the largest clip the image takes, many channels,
// DEL in a name, a last line without its line end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "romfix_run.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"

namespace {

constexpr std::uint32_t image_samples = 0x1000000;

std::vector<std::int16_t> tone(std::size_t frames, double hz, std::uint32_t rate, double level) {
    std::vector<std::int16_t> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        samples[i] = static_cast<std::int16_t>(std::lround(level * std::sin(2 * M_PI * hz * i / rate)));
    }
    return samples;
}

// A mono 16-bit clip at 16000 with these chunks before its data chunk, and the
// data chunk declaring `declared` bytes (its own size when 0).
std::string clip_after(const std::string& before_data, std::uint32_t declared = 0) {
    Wav wav;
    wav.rate = 16000;
    wav.data = pcm16(tone(1600, 440, 16000, 8000));
    if (declared) wav.data_size = declared;
    wav.before_data = before_data;
    return wav_bytes(wav);
}

// A chunk of an odd size, followed by its pad byte, as RIFF writes it.
std::string odd_chunk() { return chunk("LIST", "INFOx") + std::string(1, '\0'); }

ToolResult fix_one(TempDir& dir, const std::string& name, const std::string& bytes) {
    dir.write(name, bytes);
    dir.write("list.txt", name + "\n");
    return run_romfix({"list.txt", "8000", "out"}, dir.path());
}

// A data chunk too short for one sample is no clip: it is never copied, as
// the converter would read no sample of it.
TEST(RomfixEdges, ADataChunkShorterThanOneSampleIsNoClip) {
    TempDir dir;
    Wav wav;
    wav.data = std::string(1, '\x01');
    ToolResult r = fix_one(dir, "short.wav", wav_bytes(wav));
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_FALSE(dir.exists("out/short_8000.wav"));
    EXPECT_FALSE(dir.exists("out/list.txt"));
}

// The header check steps over an odd chunk's pad byte as libsndfile does:
// one byte off, it misses the data chunk behind, and what that chunk declares.
TEST(RomfixEdges, TheHeaderCheckStepsOverAnOddChunksPadByte) {
    struct Case {
        const char* what;
        std::string bytes;
        bool fixed;
    } cases[] = {
        {"a sound clip", clip_after(odd_chunk()), true},
        {"a data chunk declaring more than the file holds", clip_after(odd_chunk(), 100000), false},
        {"a chunk of 2 GiB ahead of the data", clip_after(odd_chunk() + "junk" + le32(0x80000000u)), false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        ToolResult r = fix_one(dir, "odd.wav", c.bytes);
        EXPECT_EQ(r.status, c.fixed ? 0 : 1) << c.what << "\n" << r.out;
        ASSERT_EQ(dir.exists("out/odd_8000.wav"), c.fixed) << c.what;
        if (c.fixed) {
            EXPECT_EQ(fixed_samples(dir.read("out/odd_8000.wav"), 8000).size(), 800u) << c.what;
        }
    }
}

// A clip the converter takes as it is is copied whole with at most 1 MiB
// after its data chunk; one byte more and it is converted instead.
TEST(RomfixEdges, ACopyTakesAtMostOneMebibyteAfterTheData) {
    for (std::uint32_t after : {0x100000u, 0x100001u}) {
        TempDir dir;
        Wav wav;
        wav.data = pcm16(tone(1600, 440, 8000, 8000));
        wav.after_data = std::string(after, '\0');
        std::string bytes = wav_bytes(wav);
        ToolResult r = fix_one(dir, "tail.wav", bytes);
        ASSERT_EQ(r.status, 0) << r.out;
        std::string made = dir.read("out/tail_8000.wav");
        if (after == 0x100000u) {
            EXPECT_EQ(made, bytes) << "1 MiB after the data: a copy";
        } else {
            EXPECT_NE(made, bytes) << "1 MiB and a byte after the data: converted";
            EXPECT_EQ(fixed_samples(made, 8000).size(), 1600u);
        }
    }
}

// The largest clip the image takes, 16,777,216 samples, is converted; it is
// the first length past it that is refused.
TEST(RomfixEdges, AClipOfAsManySamplesAsTheImageHoldsIsConverted) {
    TempDir dir;
    Wav wav;
    wav.rate = 16000;
    wav.bits = 8;
    std::string samples(2 * static_cast<std::size_t>(image_samples), '\x80');
    for (std::size_t i = 0; i < samples.size(); i += 16) samples[i] = '\xA0';
    wav.data = samples;
    ToolResult r = fix_one(dir, "long.wav", wav_bytes(wav));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(fixed_samples(dir.read("out/long_8000.wav"), 8000).size(), image_samples);
}

// Every channel counts in the mix, however many there are: a tone on 9 or
// 12 equal channels comes out as the tone of one, to the dither's last step.
TEST(RomfixEdges, ManyChannelsMixAsOne) {
    std::vector<std::int16_t> one = tone(20000, 700, 16000, 12000);
    TempDir dir;
    dir.write("1.wav", wav16(16000, 1, one));
    std::string list = "1.wav\n";
    for (std::uint16_t channels : {9, 12}) {
        std::vector<std::int16_t> many;
        for (std::int16_t s : one) many.insert(many.end(), channels, s);
        std::string name = std::to_string(channels) + ".wav";
        dir.write(name, wav16(16000, channels, many));
        list += name + "\n";
    }
    dir.write("list.txt", list);
    ToolResult r = run_romfix({"list.txt", "8000", "out"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.out;
    std::vector<std::int16_t> mono = fixed_samples(dir.read("out/1_8000.wav"), 8000);
    for (const char* name : {"out/9_8000.wav", "out/12_8000.wav"}) {
        std::vector<std::int16_t> mixed = fixed_samples(dir.read(name), 8000);
        ASSERT_EQ(mixed.size(), mono.size()) << name;
        int worst = 0;
        for (std::size_t i = 0; i < mono.size(); ++i) worst = std::max(worst, std::abs(mixed[i] - mono[i]));
        EXPECT_LE(worst, 1) << name;
    }
}

// DEL is a control byte like the others below 0x20: the output's name takes
// "_" for it.
TEST(RomfixEdges, DeleteInANameBecomesAnUnderscore) {
    TempDir dir;
    ToolResult r = fix_one(dir, "a\x7F" "b.wav", mono16(16000, tone(1600, 440, 16000, 8000)));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(dir.exists("out/a_b_8000.wav"));
    EXPECT_EQ(dir.read("out/list.txt"), "out/a_b_8000.wav\n");
}

// The new list ends as the old one did: a last line without its line end
// stays without one.
TEST(RomfixEdges, TheNewListKeepsTheLastLinesMissingLineEnd) {
    for (const char* list : {"a.wav\nb.wav", "a.wav\nb.wav\n"}) {
        TempDir dir;
        dir.write("a.wav", mono16(16000, tone(1600, 440, 16000, 8000)));
        dir.write("b.wav", mono16(16000, tone(1600, 660, 16000, 8000)));
        dir.write("list.txt", list);
        ToolResult r = run_romfix({"list.txt", "8000", "out"}, dir.path());
        ASSERT_EQ(r.status, 0) << r.out;
        std::string expected = std::string("out/a_8000.wav\nout/b_8000.wav") + (list[11] ? "\n" : "");
        EXPECT_EQ(dir.read("out/list.txt"), expected) << list;
    }
}

}  // namespace
