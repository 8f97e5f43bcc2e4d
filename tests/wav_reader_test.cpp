// WAV files: what is rejected with which message, what is accepted and how
// its samples are grouped and counted.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>

#include "convert_run.hpp"
#include "hex_decoder.hpp"
#include "../image/widths.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"
#include "wording.hpp"
#include "wording.hpp"

using namespace rules;

namespace {

std::string riff(const std::string& body) { return "RIFF" + le32(static_cast<std::uint32_t>(body.size())) + body; }

Wav wav_of(const std::vector<std::int16_t>& samples) {
    Wav wav;
    wav.data = pcm16(samples);
    return wav;
}

const std::vector<std::int16_t> four = {-32768, 32767, 0, 100};

Wav good() { return wav_of(four); }

Wav with(void (*change)(Wav&)) {
    Wav wav = good();
    change(wav);
    return wav;
}

std::string fmt16() { return chunk("fmt ", fmt_body(good())); }

std::string fmt18() {
    Wav wav = good();
    wav.fmt_size = 18;
    return chunk("fmt ", fmt_body(wav));
}

const std::string data4 = chunk("data", pcm16(four));

// A refusal of bad.wav, in UTF-8.
std::string wav_error(const std::string& text) { return worded(text, "bad.wav"); }

std::string fseek_error() { return worded("msg_wav_fseek", "bad.wav", EINVAL); }

const std::string riff_error = wav_error("msg_riff");
const std::string wave_error = wav_error("msg_wave");
const std::string fmt_size_error = wav_error("msg_fmt_size");
const std::string format_error = wav_error("msg_format_id");
const std::string channel_error = wav_error("msg_channels");
const std::string rate_zero_error = wav_error("msg_rate_zero");
const std::string rate_100k_error = wav_error("msg_rate_100k");
const std::string bits_error = wav_error("msg_sample_bits");
const std::string data_zero_error = wav_error("msg_data_zero");
const std::string no_fmt_error = wav_error("msg_no_fmt");
const std::string rate_low_error = wav_error("msg_rate_low");
const std::string chunk_error = wav_error("msg_chunk_id");

struct Rejection {
    std::string name;
    std::string file;     // the bytes of bad.wav
    std::string message;  // UTF-8
};

std::ostream& operator<<(std::ostream& os, const Rejection& c) { return os << c.name; }

class WavRejections : public ::testing::TestWithParam<Rejection> {};

// A refused clip changes no file: neither output is made, and nothing is left beside the clips.
void expect_rejected(const Rejection& row, const std::string& list, const std::string& lines) {
    TempDir dir;
    dir.write("good.wav", wav_bytes(good()));
    dir.write("bad.wav", row.file);
    ConvertRun run = convert(dir, list, "8000", "16");
    EXPECT_EQ(run.result.status, 1);
    EXPECT_EQ(run.result.out, lines + cp932(row.message));
    EXPECT_EQ(run.result.err, "");
    EXPECT_FALSE(run.script_made);
    EXPECT_FALSE(run.hex_made);
    EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"good.wav", "bad.wav", "list.txt"}));
}

TEST_P(WavRejections, AsTheOnlyFile) { expect_rejected(GetParam(), "bad.wav\n", ""); }

// Nothing a good file leaves behind (its fmt chunk, the last bytes read) lets a bad one pass.
TEST_P(WavRejections, AfterAGoodFile) {
    expect_rejected(GetParam(), "good.wav\nbad.wav\n", script_line(0, 4, 8000, "good.wav"));
}

// Offset of the byte after a LIST chunk's size field placed right after fmt16().
constexpr std::uint32_t after_list_size = 12 + 24 + 8;

INSTANTIATE_TEST_SUITE_P(
    Table, WavRejections,
    ::testing::Values(
        Rejection{"EmptyFile", "", riff_error},
        Rejection{"CutInsideRiff", "RI", riff_error},
        Rejection{"Rifx", "RIFX" + wav_bytes(good()).substr(4), riff_error},
        Rejection{"NotWave", riff("WAVX" + fmt16() + data4), wave_error},
        Rejection{"EndsAfterRiffSize", "RIFF" + le32(4), wave_error},
        Rejection{"EndsAfterWave", riff("WAVE"), chunk_error},
        Rejection{"FmtSize20", wav_bytes(with([](Wav& w) { w.fmt_size = 20; })), fmt_size_error},
        Rejection{"FmtSize14", riff("WAVE" + chunk("fmt ", fmt_body(good()).substr(0, 14)) + data4), fmt_size_error},
        Rejection{"EndsAfterFmtId", riff("WAVEfmt "), fmt_size_error},
        Rejection{"FormatTagFloat", wav_bytes(with([](Wav& w) { w.format = 3; })), format_error},
        Rejection{"FormatTagExtensible", wav_bytes(with([](Wav& w) { w.format = 0xFFFE; })), format_error},
        Rejection{"Channels0", wav_bytes(with([](Wav& w) { w.channels = 0; })), channel_error},
        Rejection{"Channels3", wav_bytes(with([](Wav& w) { w.channels = 3; })), channel_error},
        // The channel count is checked before the rate: each check in the order of the fields.
        Rejection{"Channels3Rate0", wav_bytes(with([](Wav& w) { w.channels = 3; w.rate = 0; })), channel_error},
        Rejection{"Rate0Bits24", wav_bytes(with([](Wav& w) { w.rate = 0; w.bits = 24; })), rate_zero_error},
        Rejection{"Rate0", wav_bytes(with([](Wav& w) { w.rate = 0; })), rate_zero_error},
        Rejection{"Rate100001", wav_bytes(with([](Wav& w) { w.rate = 100001; })), rate_100k_error},
        Rejection{"Bits24", wav_bytes(with([](Wav& w) { w.bits = 24; })), bits_error},
        Rejection{"Bits24Fmt18", wav_bytes(with([](Wav& w) { w.bits = 24; w.fmt_size = 18; })), bits_error},
        Rejection{"Bits0", wav_bytes(with([](Wav& w) { w.bits = 0; })), bits_error},
        Rejection{"DataSize0", wav_bytes(with([](Wav& w) { w.data = ""; })), data_zero_error},
        Rejection{"DataBeforeFmt", riff("WAVE" + data4 + fmt16()), no_fmt_error},
        Rejection{"DataSize0BeforeFmt", riff("WAVE" + chunk("data", "") + fmt16()), data_zero_error},
        Rejection{"RateBelowTarget", wav_bytes(with([](Wav& w) { w.rate = 7999; })), rate_low_error},
        Rejection{"JunkBeforeFmt", riff("WAVE" + chunk("JUNK", std::string(28, '\0')) + fmt16() + data4), chunk_error},
        Rejection{"BextAfterFmt", riff("WAVE" + fmt16() + chunk("bext", "x") + data4), chunk_error},
        Rejection{"IdsAreCaseSensitive", riff("WAVE" + fmt16() + chunk("DATA", pcm16(four))), chunk_error},
        Rejection{"ListPastTheLimit", riff("WAVE" + fmt16() + "LIST" + le32(0x7FFFFFFF) + data4), fseek_error()},
        Rejection{"ListOneBytePastTheLimit",
                  riff("WAVE" + fmt16() + "LIST" + le32(0x7FFFFFFF - after_list_size + 1) + data4), fseek_error()},
        // The skip to 2^31 - 1 itself is allowed; the file has ended there, and
        // the four bytes last read (the size) are taken as the next chunk's id.
        Rejection{"ListUpToTheLimit",
                  riff("WAVE" + fmt16() + "LIST" + le32(0x7FFFFFFF - after_list_size) + data4), chunk_error},
        Rejection{"FactPastTheLimit", riff("WAVE" + fmt16() + "fact" + le32(0xFFFFFFFF) + data4), fseek_error()},
        // Cut right after a skipped chunk's id: its name is read as its size
        // again and again until the position passes the limit.
        Rejection{"EndsAfterList", riff("WAVE" + fmt16() + "LIST"), fseek_error()},
        Rejection{"EndsAfterFact", riff("WAVE" + fmt16() + "fact"), fseek_error()},
        Rejection{"EndsAfterListBeforeFmt", riff("WAVELIST"), fseek_error()},
        Rejection{"EndsAfterFmt16", riff("WAVE" + fmt16()), chunk_error},
        Rejection{"EndsAfterFmt18", riff("WAVE" + fmt18()), chunk_error}),
    [](const ::testing::TestParamInfo<Rejection>& info) { return info.param.name; });

// The header of a 16-bit mono file at the target rate, with a LIST chunk:
//   0 RIFF  4 size  8 WAVE  12 "fmt "  16 16  20 tag 1  22 channels 1
//   24 rate 8000  28 bytes per second  32 alignment 2  34 bits 16
//   36 LIST  40 size 4  44 INFO  48 data  52 size 200  56 first sample.
// A cut file leaves in the scratch record what the last reads left there,
// and every check applies to that.
std::string cut_header_wav() {
    Wav wav;
    wav.data = std::string(200, '\0');
    wav.before_data = chunk("LIST", "INFO");
    return wav_bytes(wav);
}

std::string wav_message(const std::string& text) { return said(text, "cut.wav"); }

std::string expected_for_cut(std::size_t cut) {
    if (cut < 4) return wav_message("msg_riff");
    if (cut < 12) return wav_message("msg_wave");
    if (cut < 16) return wav_message("msg_chunk_id");
    if (cut < 20) return wav_message("msg_fmt_size");
    // The size 16 still stands where the format tag should be.
    if (cut == 20) return wav_message("msg_format_id");
    // Any part of the fields after the tag leaves a bit count that is no 8 or 16,
    // until the first byte of the bits field itself (16, with the alignment's 0 above it).
    if (cut < 35) return wav_message("msg_sample_bits");
    // The name "LIST" read again as the size skips 1.4 GB twice, past 2^31 - 1.
    if (cut == 40) return said("msg_wav_fseek", "cut.wav", 22);
    if (cut < 52) return wav_message("msg_chunk_id");
    // A part of the data size over "data": some 1.6 GB, far beyond the capacity.
    std::string size_bytes = le32(200).substr(0, cut - 52) + std::string("data").substr(cut - 52);
    std::uint32_t size = 0;
    for (int k = 3; k >= 0; --k) size = size << 8 | static_cast<std::uint8_t>(size_bytes[k]);
    return script_line(0, size / 2, 8000, "cut.wav") + said("msg_capacity");
}

// Each cut is a row: the file up to that byte, and the message it must give.
TEST(WavHeaderCut, EveryCutEndsWithTheMessageOfWhatIsLeft) {
    std::string wav = cut_header_wav();
    ASSERT_EQ(wav.substr(48, 4), "data");
    TempDir dir;
    for (std::size_t cut = 0; cut < 56; ++cut) {
        SCOPED_TRACE("cut after " + std::to_string(cut) + " bytes");
        dir.write("cut.wav", wav.substr(0, cut));
        ConvertRun run = convert(dir, "cut.wav\n");
        EXPECT_EQ(run.result.status, 1);
        EXPECT_EQ(run.result.out, expected_for_cut(cut));
        EXPECT_EQ(run.result.err, "");
        EXPECT_EQ(run.hex, "");
    }
}

struct Acceptance {
    std::string name;
    std::string file;
    std::string rate, bits;
    std::uint32_t count;  // the clip's output samples
    std::string image;    // the clip's bytes in the image, when the row states them
};

std::ostream& operator<<(std::ostream& os, const Acceptance& c) { return os << c.name; }

class WavAccepted : public ::testing::TestWithParam<Acceptance> {};

TEST_P(WavAccepted, GivesItsCountAndImage) {
    const Acceptance& row = GetParam();
    TempDir dir;
    dir.write("a.wav", row.file);
    ConvertRun run = convert(dir, "a.wav\n", row.rate, row.bits);
    auto bytes = static_cast<std::uint32_t>(clip_bytes(row.count, static_cast<unsigned>(std::stoul(row.bits))));
    std::string line = script_line(0, row.count, static_cast<unsigned>(std::stoul(row.rate)), "a.wav");
    EXPECT_EQ(run.result.status, 0);
    EXPECT_EQ(run.result.out, line + done_text(bytes));
    EXPECT_EQ(run.script, line);
    DecodedHex hex = decode_hex(run.hex);
    EXPECT_EQ(hex.error, "");
    EXPECT_EQ(hex.image.size(), (bytes + 15) / 16 * 16);
    if (!row.image.empty()) {
        EXPECT_EQ(row.image.size(), bytes);
        EXPECT_EQ(hex.image, padded(row.image));
    }
}

// `four` spans the whole 16-bit range, so at matome 1 it passes unchanged.
const std::string four16 = std::string("\x00\x00\xFF\xFF\x00\x80\x64\x80", 8);

Wav rated(std::uint32_t rate, std::uint16_t channels, std::size_t bytes) {
    Wav wav;
    wav.rate = rate;
    wav.channels = channels;
    wav.data = std::string(bytes, '\x11');
    return wav;
}

INSTANTIATE_TEST_SUITE_P(
    Table, WavAccepted,
    ::testing::Values(
        Acceptance{"Fmt16", wav_bytes(good()), "8000", "16", 4, four16},
        Acceptance{"Fmt18", riff("WAVE" + fmt18() + data4), "8000", "16", 4, four16},
        Acceptance{"Fmt18EightBit",
                   wav_bytes(with([](Wav& w) { w.fmt_size = 18; w.bits = 8; w.data = std::string("\x00\xFF\x80", 3); })),
                   "8000", "8", 3, std::string("\x00\xFF\x80", 3)},
        Acceptance{"FactAndListSkipped",
                   riff("WAVE" + chunk("LIST", "INFOxxxx") + fmt16() + chunk("fact", le32(4)) +
                        chunk("LIST", "") + data4),
                   "8000", "16", 4, four16},
        Acceptance{"OddChunkHasNoPadByte", riff("WAVE" + fmt16() + chunk("LIST", "abc") + data4), "8000", "16", 4,
                   four16},
        Acceptance{"OddFactHasNoPadByte", riff("WAVE" + chunk("fact", "x") + fmt16() + data4), "8000", "16", 4,
                   four16},
        Acceptance{"SecondFmtOverridesTheFirst",
                   riff("WAVE" + chunk("fmt ", fmt_body(with([](Wav& w) { w.bits = 8; w.rate = 4000; }))) + fmt16() +
                        data4),
                   "8000", "16", 4, four16},
        Acceptance{"NothingAfterDataIsRead", riff("WAVE" + fmt16() + data4 + "JUNK\xFF"), "8000", "16", 4, four16},
        Acceptance{"Rate100000", wav_bytes(rated(100000, 1, 400)), "44100", "16", 100, ""},
        Acceptance{"RateEqualsTargetMono", wav_bytes(rated(8000, 1, 400)), "8000", "16", 200, ""},
        Acceptance{"RateEqualsTargetStereo", wav_bytes(rated(8000, 2, 400)), "8000", "16", 100, ""},
        Acceptance{"Stereo44100To8000Matome12", wav_bytes(rated(44100, 2, 240)), "8000", "16", 10, ""},
        Acceptance{"Rate1499At1000Matome1", wav_bytes(rated(1499, 1, 100)), "1000", "16", 50, ""},
        Acceptance{"Rate1500At1000Matome2", wav_bytes(rated(1500, 1, 100)), "1000", "16", 25, ""},
        Acceptance{"Data1001Bytes8Bit", wav_bytes(rated(16000, 1, 1001)), "8000", "8", 250, ""},
        Acceptance{"Data1001Bytes12Bit", wav_bytes(rated(16000, 1, 1001)), "8000", "12", 250, ""},
        Acceptance{"Data1005Bytes8Bit", wav_bytes(rated(16000, 1, 1005)), "8000", "8", 251, ""},
        Acceptance{"Data1005Bytes12BitEven", wav_bytes(rated(16000, 1, 1005)), "8000", "12", 250, ""},
        Acceptance{"DataSmallerThanOneGroup", wav_bytes(rated(16000, 1, 3)), "8000", "16", 0, ""},
        // 8-bit x is x * 257: 0x00, 0x80, 0xFF span the range and stay as they are.
        Acceptance{"EightBitSamples", wav_bytes(with([](Wav& w) { w.bits = 8; w.data = std::string("\x00\x80\xFF", 3); })),
                   "8000", "16", 3, std::string("\x00\x00\x80\x80\xFF\xFF", 6)},
        // Signed 16-bit becomes offset binary: -32768 is 0, 0 is 0x8000, 32767 is 0xFFFF.
        Acceptance{"SixteenBitSamples", wav_bytes(wav_of({-32768, 0, 32767})), "8000", "16", 3,
                   std::string("\x00\x00\x00\x80\xFF\xFF", 6)},
        // Stereo at the target rate: each output sample averages one left and one right sample.
        Acceptance{"StereoMixesBothChannels",
                   wav_bytes(with([](Wav& w) {
                       w.channels = 2;
                       w.data = pcm16({-32768, -32768, 32767, 32767, -32768, 32767});
                   })),
                   "8000", "16", 3, std::string("\x00\x00\xFF\xFF\x00\x80", 6)}),
    [](const ::testing::TestParamInfo<Acceptance>& info) { return info.param.name; });

// Long clips whose every group holds one value repeated, each value from 0 to
// the top once per 65,536 groups, so the range is the whole scale and each
// group comes back as its own value. Several megabytes of samples: groups
// straddle the ends of the blocks the samples are read in, wherever they fall,
// and one sample too many or too few in any group shows.
struct LongGroups {
    std::string name;
    std::uint32_t rate;
    std::uint16_t channels, bits;
    std::uint32_t matome;  // samples of one group, both channels counted
};

std::ostream& operator<<(std::ostream& os, const LongGroups& c) { return os << c.name; }

class WavLongGroups : public ::testing::TestWithParam<LongGroups> {};

TEST_P(WavLongGroups, KeepTheirOwnSamples) {
    const LongGroups& row = GetParam();
    const std::uint32_t groups = 6 * 65536 + 5;
    std::string data, image;
    for (std::uint32_t k = 0; k < groups; ++k) {
        std::uint16_t value = static_cast<std::uint16_t>(k * 40503u);  // every value, shuffled
        if (row.bits == 8) value = static_cast<std::uint16_t>((value >> 8) * 257);
        std::string sample = row.bits == 8 ? std::string(1, static_cast<char>(value >> 8))
                                           : le16(static_cast<std::uint16_t>(value ^ 0x8000));
        for (std::uint32_t n = 0; n < row.matome; ++n) data += sample;
        image += le16(value);
    }
    Wav wav;
    wav.rate = row.rate;
    wav.channels = row.channels;
    wav.bits = row.bits;
    wav.data = data;
    TempDir dir;
    dir.write("a.wav", wav_bytes(wav));
    ConvertRun run = convert(dir, "a.wav\n", "8000", "16");
    EXPECT_EQ(run.result.status, 0);
    EXPECT_EQ(run.result.out, script_line(0, groups, 8000, "a.wav") + done_text(2 * groups));
    DecodedHex hex = decode_hex(run.hex);
    EXPECT_EQ(hex.error, "");
    EXPECT_TRUE(hex.image == padded(image)) << "some group took another group's samples";
}

INSTANTIATE_TEST_SUITE_P(
    Table, WavLongGroups,
    ::testing::Values(LongGroups{"Stereo48000Matome12", 48000, 2, 16, 12},
                      LongGroups{"Mono24000Matome3", 24000, 1, 16, 3},
                      LongGroups{"Mono56000Matome7", 56000, 1, 16, 7},
                      LongGroups{"EightBitStereo16000Matome4", 16000, 2, 8, 4}),
    [](const ::testing::TestParamInfo<LongGroups>& info) { return info.param.name; });

}  // namespace
