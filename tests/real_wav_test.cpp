// WAV files written by the tools people record with (sox, ffmpeg, espeak-ng):
// the forms the converter takes come out with the counts soxi reports and an
// image the HEX readers agree on; the forms it refuses stop the run with the
// message of the check they fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <string>
#include <vector>

#include "convert_run.hpp"
#include "real_tools.hpp"
#include "../image/widths.hpp"
#include "tool_run.hpp"
#include "wording.hpp"

using namespace rules;

namespace {

// A row's in.wav, from sox's synthesiser.
std::vector<std::string> sox(const std::vector<std::string>& format, const std::string& synth) {
    return sox_synth(format, "in.wav", synth);
}

// A row's in.wav, ffmpeg's 440 Hz sine for 0.1 s.
std::vector<std::string> ffmpeg_440(unsigned rate, const std::string& channels, const std::string& codec) {
    return ffmpeg_sine(440, rate, "0.1", {"-ac", channels, "-c:a", codec}, "in.wav");
}

// What the lengths soxi reports make of a file: as many output samples as
// whole rate ratios fit in its frames, an even number at 12 bits.
std::uint32_t expected_count(const TempDir& dir, const std::string& file, std::uint32_t rate,
                             unsigned bits) {
    unsigned long frames = soxi(dir, "-s", file);
    unsigned long ratio = (soxi(dir, "-r", file) + rate / 2) / rate;
    std::uint32_t count = static_cast<std::uint32_t>(frames / ratio);
    return bits == 12 ? count & ~1u : count;
}

// The stored samples as 16-bit values, the bits a width drops left at zero.
std::vector<std::uint16_t> samples_of(const std::string& image, unsigned bits) {
    auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(image[i]); };
    std::vector<std::uint16_t> v;
    if (bits == 16) {
        for (std::size_t i = 0; i + 1 < image.size(); i += 2) v.push_back(byte(i) | byte(i + 1) << 8);
    } else if (bits == 8) {
        for (std::size_t i = 0; i < image.size(); ++i) v.push_back(byte(i) << 8);
    } else {
        for (std::size_t i = 0; i + 2 < image.size(); i += 3) {
            v.push_back(static_cast<std::uint16_t>(byte(i) << 8 | (byte(i + 1) & 0xF0)));
            v.push_back(static_cast<std::uint16_t>(byte(i + 2) << 8 | (byte(i + 1) & 0x0F) << 4));
        }
    }
    return v;
}

struct Converted {
    ToolResult run;
    std::string hex;    // the HEX file's text
    std::string image;  // the image the HEX readers found, end padding cut off
};

// Converts the listed file; the run must succeed with an image of `bytes`
// bytes, padded with 0xFF to a multiple of 16 in the HEX file.
Converted convert(const TempDir& dir, const std::string& file, std::uint32_t rate,
                  unsigned bits, std::uint32_t bytes) {
    dir.write("list.txt", file + "\r\n");
    Converted c{run_wav2rom(
                    {"o.hex", "s.txt", "list.txt", std::to_string(rate), std::to_string(bits)},
                    dir.path()),
                "", ""};
    EXPECT_EQ(c.run.status, 0) << c.run.out;
    c.hex = dir.read("o.hex");
    std::string read = bytes ? hex_read_back(dir, "o.hex") : "";
    EXPECT_EQ(read.size(), (bytes + 15) / 16 * 16);
    c.image = read.substr(0, bytes);
    if (read.size() > bytes) {
        EXPECT_EQ(read.substr(bytes), std::string(read.size() - bytes, '\xFF'));
    }
    return c;
}

#define REQUIRE_WAV_TOOLS()        \
    REQUIRE_TOOL("sox");           \
    REQUIRE_TOOL("soxi");          \
    REQUIRE_TOOL("ffmpeg");        \
    REQUIRE_TOOL("espeak-ng");     \
    REQUIRE_TOOL("objcopy");       \
    REQUIRE_TOOL("srec_cat")

struct Accepted {
    const char* name;
    std::vector<std::string> make;  // writes in.wav
    std::uint32_t rate;             // P4
    unsigned bits;                  // P5
};

void PrintTo(const Accepted& row, std::ostream* os) { *os << row.name; }

class RealWavAccepted : public testing::TestWithParam<Accepted> {};

// The counts follow from soxi's lengths, the image from the counts, and the
// level is stretched from the bottom of the scale to its top.
TEST_P(RealWavAccepted, ConvertsWithTheCountsSoxiReports) {
    REQUIRE_WAV_TOOLS();
    const Accepted& row = GetParam();
    TempDir dir;
    make_input(dir, row.make);
    std::uint32_t count = expected_count(dir, "in.wav", row.rate, row.bits);
    ASSERT_GT(count, 0u);
    auto bytes = static_cast<std::uint32_t>(clip_bytes(count, row.bits));
    Converted c = convert(dir, "in.wav", row.rate, row.bits, bytes);
    std::string line = script_line(0, count, row.rate, "in.wav");
    EXPECT_EQ(c.run.out, line + done_text(bytes));
    EXPECT_EQ(dir.read("s.txt"), line);
    std::vector<std::uint16_t> v = samples_of(c.image, row.bits);
    ASSERT_EQ(v.size(), count);
    // With groups of several samples the quietest one's rounded average can
    // lie a step above the truncated one the range was taken from.
    EXPECT_LE(*std::min_element(v.begin(), v.end()), 0x00FF);
    EXPECT_GE(*std::max_element(v.begin(), v.end()), 0xFF00);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, RealWavAccepted,
    testing::Values(
        Accepted{"EspeakSpeech", espeak("in.wav", "ready"), 11025, 12},
        Accepted{"EspeakSpeechAtItsRate", espeak("in.wav", "go"), 22050, 16},
        Accepted{"Sox1000Mono8", sox({"-r", "1000", "-b", "8", "-c", "1"}, "0.2 sine 100"), 1000, 8},
        Accepted{"Sox8000Stereo16", sox({"-r", "8000", "-b", "16", "-c", "2"}, "0.05 sine 300"), 8000, 12},
        Accepted{"Sox11025Mono16RatioThree", sox({"-r", "11025", "-b", "16"}, "0.05 sine 500"), 4000, 16},
        Accepted{"Sox22050NoiseMono16", sox({"-r", "22050", "-b", "16"}, "0.05 whitenoise"), 16000, 8},
        Accepted{"Sox44100Stereo16", sox({"-r", "44100", "-b", "16", "-c", "2"}, "0.05 sine 440"), 8000, 16},
        Accepted{"Sox48000NoiseStereo8", sox({"-r", "48000", "-b", "8", "-c", "2"}, "0.05 pinknoise"), 44100, 12},
        Accepted{"Sox100000Stereo8", sox({"-r", "100000", "-b", "8", "-c", "2"}, "0.1 sine 200"), 1000, 8},
        Accepted{"FfmpegMono16", ffmpeg_440(16000, "1", "pcm_s16le"), 8000, 16},
        Accepted{"FfmpegStereo8", ffmpeg_440(32000, "2", "pcm_u8"), 11025, 12}),
    [](const testing::TestParamInfo<Accepted>& info) { return std::string(info.param.name); });

struct Refused {
    const char* name;
    std::vector<std::string> make;  // writes in.wav
    std::uint32_t rate;             // P4
    const char* message;            // the text wav2rom refuses in.wav with
};

void PrintTo(const Refused& row, std::ostream* os) { *os << row.name; }

class RealWavRefused : public testing::TestWithParam<Refused> {};

// Refused before its script line: yesterday's script and HEX file keep their
// bytes, and nothing is left beside them.
TEST_P(RealWavRefused, StopsWithTheMessageOfTheCheckItFails) {
    REQUIRE_WAV_TOOLS();
    const Refused& row = GetParam();
    TempDir dir;
    make_input(dir, row.make);
    dir.write("list.txt", "in.wav\n");
    dir.write("o.hex", "old image");
    dir.write("s.txt", "old script");
    std::set<std::string> before = names_in(dir.path());
    ToolResult r = run_wav2rom(
        {"o.hex", "s.txt", "list.txt", std::to_string(row.rate), "8"}, dir.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, said(row.message, "in.wav"));
    EXPECT_EQ(dir.read("s.txt"), "old script");
    EXPECT_EQ(dir.read("o.hex"), "old image");
    EXPECT_EQ(names_in(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, RealWavRefused,
    testing::Values(
        // sox writes an extensible format chunk (40 bytes) for more than 16 bits or 2 channels.
        Refused{"Sox24Bit", sox({"-r", "8000", "-b", "24"}, "0.01 sine 440"), 8000, "msg_fmt_size"},
        Refused{"Sox24BitPlainHeader", sox({"-r", "8000", "-b", "24", "-t", "wavpcm"}, "0.01 sine 440"),
                8000, "msg_sample_bits"},
        Refused{"Sox32BitFloat", sox({"-r", "8000", "-b", "32", "-e", "floating-point"}, "0.01 sine 440"),
                8000, "msg_format_id"},
        Refused{"SoxThreeChannels", sox({"-r", "8000", "-b", "16", "-c", "3"}, "0.01 sine 440"), 8000,
                "msg_fmt_size"},
        Refused{"SoxThreeChannelsPlainHeader",
                sox({"-r", "8000", "-b", "16", "-c", "3", "-t", "wavpcm"}, "0.01 sine 440"), 8000,
                "msg_channels"},
        Refused{"SoxRate100001", sox({"-r", "100001", "-b", "16"}, "0.01 sine 440"), 8000, "msg_rate_100k"},
        Refused{"SoxRate192000", sox({"-r", "192000", "-b", "16"}, "0.01 sine 440"), 8000, "msg_rate_100k"},
        Refused{"SoxALaw", sox({"-r", "8000", "-e", "a-law"}, "0.01 sine 440"), 8000, "msg_format_id"},
        Refused{"SoxMuLaw", sox({"-r", "8000", "-e", "u-law"}, "0.01 sine 440"), 8000, "msg_format_id"},
        Refused{"SoxRateBelowTarget", sox({"-r", "8000", "-b", "16"}, "0.01 sine 440"), 16000,
                "msg_rate_low"},
        Refused{"Ffmpeg24Bit", ffmpeg_440(8000, "1", "pcm_s24le"), 8000, "msg_fmt_size"},
        Refused{"Ffmpeg32BitFloat", ffmpeg_440(8000, "1", "pcm_f32le"), 8000, "msg_fmt_size"},
        Refused{"FfmpegThreeChannels", ffmpeg_440(8000, "3", "pcm_s16le"), 8000, "msg_fmt_size"},
        Refused{"FfmpegALaw", ffmpeg_440(8000, "1", "pcm_alaw"), 8000, "msg_format_id"},
        Refused{"FfmpegMuLaw", ffmpeg_440(8000, "1", "pcm_mulaw"), 8000, "msg_format_id"}),
    [](const testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

// A sine normalised to full scale by sox, at the target rate so that no
// averaging softens its peaks: the stored samples reach both ends of the scale.
TEST(RealWav, FullScaleToneSpansTheWholeRangeAtEveryWidth) {
    REQUIRE_WAV_TOOLS();
    TempDir dir;
    make_input(dir, sox({"-r", "8000", "-b", "16"}, "0.1 sine 500 gain -n"));
    struct Width {
        unsigned bits;
        std::uint16_t top;  // the largest value the width can store
    };
    for (Width w : {Width{8, 0xFF00}, Width{12, 0xFFF0}, Width{16, 0xFFFE}}) {
        SCOPED_TRACE(w.bits);
        std::uint32_t count = expected_count(dir, "in.wav", 8000, w.bits);
        Converted c = convert(dir, "in.wav", 8000, w.bits, clip_bytes(count, w.bits));
        std::vector<std::uint16_t> v = samples_of(c.image, w.bits);
        ASSERT_EQ(v.size(), count);
        EXPECT_EQ(*std::min_element(v.begin(), v.end()), 0);
        EXPECT_GE(*std::max_element(v.begin(), v.end()), w.top);
    }
}

// The narrower widths keep the upper bits of the very samples the 16-bit image
// holds. Not where 12 bits drop an odd last group that is the clip's extreme:
// their range then differs (ClipValues' OddCountAt12DropsTheLastSample), so the
// noise must keep clear of that, as its seed does.
TEST(RealWav, NarrowerWidthsKeepTheUpperBitsOfTheSixteenBitImage) {
    REQUIRE_WAV_TOOLS();
    TempDir dir;
    make_input(dir, sox({"-r", "44100", "-b", "16", "-c", "2"}, "0.05 pinknoise"));
    auto samples = [&](unsigned bits) {
        std::uint32_t count = expected_count(dir, "in.wav", 8000, bits);
        return samples_of(convert(dir, "in.wav", 8000, bits, clip_bytes(count, bits)).image, bits);
    };
    std::vector<std::uint16_t> v16 = samples(16), v8 = samples(8), v12 = samples(12);
    ASSERT_GT(v12.size(), 100u);
    ASSERT_EQ(v8.size(), v16.size());
    ASSERT_EQ(v12.size(), v16.size() & ~std::size_t{1});
    if (v12.size() < v16.size()) {
        auto [lowest, highest] = std::minmax_element(v16.begin(), v16.end() - 1);
        ASSERT_TRUE(v16.back() >= *lowest && v16.back() <= *highest)
            << "the group 12 bits drop is the extreme of this noise: another seed or length is needed";
    }
    for (std::size_t i = 0; i < v16.size(); ++i) {
        ASSERT_EQ(v8[i], v16[i] & 0xFF00) << "sample " << i;
        if (i < v12.size()) {
            ASSERT_EQ(v12[i], v16[i] & 0xFFF0) << "sample " << i;
        }
    }
}

// The same samples in the files of two writers, with and without ffmpeg's
// LIST chunk, make the same image.
TEST(RealWav, SameSamplesFromSoxAndFfmpegGiveTheSameImage) {
    REQUIRE_WAV_TOOLS();
    struct Form {
        const char* bits;
        const char* codec;
    };
    for (Form form : {Form{"16", "pcm_s16le"}, Form{"8", "pcm_u8"}}) {
        SCOPED_TRACE(form.codec);
        TempDir dir;
        make_input(dir, sox({"-r", "22050", "-b", form.bits, "-c", "2"}, "0.05 sine 300 whitenoise"));
        make_input(dir, ffmpeg({"-i", "in.wav", "-c:a", form.codec, "list.wav"}));
        make_input(dir, ffmpeg({"-i", "in.wav", "-c:a", form.codec, "-map_metadata", "-1", "-fflags", "+bitexact",
                                "bare.wav"}));
        ASSERT_NE(dir.read("list.wav").find("LIST"), std::string::npos);
        ASSERT_EQ(dir.read("bare.wav").find("LIST"), std::string::npos);
        ASSERT_NE(dir.read("in.wav").size(), dir.read("list.wav").size());
        std::uint32_t count = expected_count(dir, "in.wav", 11025, 16);
        std::uint32_t bytes = clip_bytes(count, 16);
        std::string sox_hex = convert(dir, "in.wav", 11025, 16, bytes).hex;
        EXPECT_EQ(convert(dir, "list.wav", 11025, 16, bytes).hex, sox_hex);
        EXPECT_EQ(convert(dir, "bare.wav", 11025, 16, bytes).hex, sox_hex);
    }
}

// Several real clips in one run: each starts where the one before ended, and
// the image is exactly as long as the script lines add up to.
TEST(RealWav, ListOfClipsFromEveryToolAddsUpInTheScript) {
    REQUIRE_WAV_TOOLS();
    TempDir dir;
    make_input(dir, espeak("speech.wav", "hello"));
    make_input(dir, sox_synth({"-r", "16000", "-b", "8", "-c", "2"}, "tone.wav", "0.03 sine 600"));
    make_input(dir, ffmpeg_sine(300, 44100, "0.03", {"-c:a", "pcm_s16le"}, "ff.wav"));
    const std::vector<std::string> files = {"speech.wav", "tone.wav", "ff.wav", "tone.wav"};
    std::string list;
    for (const std::string& f : files) list += f + "\r\n";
    dir.write("list.txt", list);
    ToolResult r = run_wav2rom({"o.hex", "s.txt", "list.txt", "8000", "12"}, dir.path());
    EXPECT_EQ(r.status, 0) << r.out;
    std::string lines;
    std::uint32_t address = 0;
    for (const std::string& f : files) {
        std::uint32_t count = expected_count(dir, f, 8000, 12);
        lines += script_line(address, count, 8000, f);
        address += clip_bytes(count, 12);
    }
    EXPECT_EQ(dir.read("s.txt"), lines);
    EXPECT_EQ(r.out, lines + done_text(address));
    EXPECT_EQ(hex_read_back(dir, "o.hex").size(), (address + 15) / 16 * 16);
}

}  // namespace
