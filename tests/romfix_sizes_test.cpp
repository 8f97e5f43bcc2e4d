// romfix's checks of W64, AU, RF64, AVR and MAT4 sizes before libsndfile sees a file,
// whose header readers compute with them in signed integers: a hostile size
// is refused with its own message and nothing is written for the clip, while
// a sound file, a size at the boundary and a size not known convert.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "romfix_run.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"

namespace {

constexpr std::uint32_t rate = 16000;
constexpr std::size_t frames = 1600;
constexpr std::uint64_t top_bit = 0x8000000000000000ull;

std::string le64(std::uint64_t v) { return le32(static_cast<std::uint32_t>(v)) + le32(static_cast<std::uint32_t>(v >> 32)); }
std::string be16(std::uint16_t v) { return {static_cast<char>(v >> 8), static_cast<char>(v)}; }
std::string be32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

std::vector<std::int16_t> tone() {
    std::vector<std::int16_t> samples(frames);
    for (std::size_t k = 0; k < frames; ++k) samples[k] = static_cast<std::int16_t>(k % 40 * 500 - 10000);
    return samples;
}

// A W64 GUID: four characters and the rest of their GUID.
std::string guid(const std::string& four) {
    const char riff[] = "\x2e\x91\xcf\x11\xa5\xd6\x28\xdb\x04\xc1\x00\x00";
    const char other[] = "\xf3\xac\xd3\x11\x8c\xd1\x00\xc0\x4f\x8e\xdb\x8a";
    return four + std::string(four == "riff" ? riff : other, 12);
}

// A chunk padded to 8 bytes, its size field its header and body unless told.
std::string w64_chunk(const std::string& id, const std::string& body, std::uint64_t size = 0) {
    std::string chunk = guid(id) + le64(size != 0 ? size : 24 + body.size()) + body;
    chunk.resize((chunk.size() + 7) / 8 * 8, '\0');
    return chunk;
}

std::string fmt16() { return w64_chunk("fmt ", le16(1) + le16(1) + le32(rate) + le32(rate * 2) + le16(2) + le16(16)); }

std::string w64_file(const std::string& chunks) { return guid("riff") + le64(40 + chunks.size()) + guid("wave") + chunks; }

// The tone as a W64 file: fmt at byte 40, data at 80 (3224 bytes), then what
// follows.
std::string w64(std::uint64_t data_size = 0, const std::string& after = "") {
    return w64_file(fmt16() + w64_chunk("data", pcm16(tone()), data_size) + after);
}

// libsndfile reads the chunk after the data chunk 24 bytes past its end: here
// inside a junk chunk, whose body starts with what it then reads.
std::string read_after_data(const std::string& id, std::uint64_t size) {
    return w64_chunk("junk", guid(id) + le64(size) + std::string(8, '\0'));
}

// A GUID that libsndfile's digest of GUIDs takes for the data chunk's: the
// first two bytes' changes cancel in it.
const std::string data_lookalike = "f`ta";

// The tone as an AU file of 16-bit PCM, big-endian (".snd") or little
// ("dns."): its 24-byte header, then annotation bytes, then the samples.
std::string au(std::uint32_t offset, std::uint32_t size, bool big = true, std::size_t annotation = 0) {
    std::string head = big ? ".snd" + be32(offset) + be32(size) + be32(3) + be32(rate) + be32(1)
                           : "dns." + le32(offset) + le32(size) + le32(3) + le32(rate) + le32(1);
    std::string data = pcm16(tone());
    for (std::size_t k = 0; big && k < data.size(); k += 2) std::swap(data[k], data[k + 1]);
    return head + std::string(annotation, '\0') + data;
}
constexpr std::uint32_t au_bytes = 2 * frames;
constexpr std::uint32_t size_unknown = 0xFFFFFFFF;

// The tone as an RF64 file: its ds64 chunk's RIFF and data sizes as given,
// its data chunk's own size the mark 0xFFFFFFFF.
std::string rf64(std::uint64_t riff_size, std::uint64_t data_size) {
    Wav wav;
    wav.rate = rate;
    std::string body = "WAVE" + chunk("ds64", le64(riff_size) + le64(data_size) + le64(frames) + le32(0)) +
                       chunk("fmt ", fmt_body(wav)) + "data" + le32(0xFFFFFFFF) + pcm16(tone());
    return "RF64" + le32(0xFFFFFFFF) + body;
}
constexpr std::uint64_t rf64_bytes = 3280;  // its header's 80 and the samples
constexpr std::uint64_t largest_signed = 0x7FFFFFFFFFFFFFFFull;

// The tone as an AVR file of signed 16-bit samples, big-endian, declaring
// the frames given.
std::string avr(std::int32_t declared) {
    std::string head = "2BIT" + std::string(8, '\0') + be16(0) + be16(16) + be16(0xFFFF) + be16(0) + be16(0) +
                       be32(rate) + be32(static_cast<std::uint32_t>(declared)) + std::string(8 + 6 + 20 + 64, '\0');
    std::string data = pcm16(tone());
    for (std::size_t k = 0; k < data.size(); k += 2) std::swap(data[k], data[k + 1]);
    return head + data;
}

// The tone as a MAT4 file, big- or little-endian: the rate's 1 x 1 matrix of
// doubles, then the samples' matrix of 16-bit PCM, its row count given.
std::string mat4(std::int32_t rows, bool big) {
    auto word = [big](std::uint32_t v) { return big ? be32(v) : le32(v); };
    double value = rate;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    std::string rate_bytes = big ? be32(static_cast<std::uint32_t>(bits >> 32)) + be32(static_cast<std::uint32_t>(bits))
                                 : le64(bits);
    std::string head = word(big ? 1000 : 0) + word(1) + word(1) + word(0) + word(11) + std::string("samplerate", 11) +
                       rate_bytes + word(big ? 1030 : 30) + word(static_cast<std::uint32_t>(rows)) + word(frames) +
                       word(0) + word(9) + std::string("wavedata", 9);
    std::string data = pcm16(tone());
    for (std::size_t k = 0; big && k < data.size(); k += 2) std::swap(data[k], data[k + 1]);
    return head + data;
}

// The tone as a MAT5 file, as libsndfile writes one, little- or big-endian:
// its text (ended by a NUL within its 124 bytes), version and byte order; the sample rate's 1 x 1 matrix, then the
// samples' matrix of 16-bit PCM, its row count given. Without the rate's
// matrix the samples' comes first, and libsndfile takes 44,100 Hz.
std::string mat5(std::int32_t rows, bool big, bool with_rate = true) {
    auto word = [big](std::uint32_t v) { return big ? be32(v) : le32(v); };
    auto half = [big](std::uint16_t v) { return big ? be16(v) : le32(v).substr(0, 2); };
    std::string text = "MATLAB 5.0 MAT-file";
    std::string head = text + std::string(1, '\0') + std::string(123 - text.size(), ' ') + half(0x0100) +
                       (big ? "MI" : "IM");
    auto matrix = [&](std::uint32_t bytes, std::uint32_t matrix_rows, std::uint32_t cols) {
        return word(0xE) + word(bytes) + word(6) + word(8) + word(6) + word(0) + word(5) + word(8) +
               word(matrix_rows) + word(cols);
    };
    if (with_rate) {
        head += matrix(64, 1, 1) + word(1) + word(10) + "samplerate" + std::string(6, '\0') + word(0x00020004) +
                half(static_cast<std::uint16_t>(rate)) + half(0);
    }
    head += matrix(2 * frames + 64, static_cast<std::uint32_t>(rows), frames) + word(1) + word(8) + "wavedata" +
            word(3) + word(2 * frames);
    std::string data = pcm16(tone());
    for (std::size_t k = 0; big && k < data.size(); k += 2) std::swap(data[k], data[k + 1]);
    return head + data;
}

struct Refused {
    const char* name;
    std::string clip;
    const char* message;  // UTF-8, without its line end
};

void PrintTo(const Refused& r, std::ostream* os) { *os << r.name; }

class RomfixSizes : public testing::TestWithParam<Refused> {};

TEST_P(RomfixSizes, AreRefusedBeforeLibsndfileSeesThem) {
    TempDir dir;
    dir.write("bad", GetParam().clip);
    dir.write("good.wav", wav16(rate, 1, tone()));
    dir.write("list.txt", "bad\ngood.wav\n");
    ToolResult r = run_romfix({"list.txt", "8000", "out"}, dir.path(), 30);
    ASSERT_NE(r.status, status_timed_out);
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(report_lines(r.out, "  ｴﾗｰ:"), std::vector<std::string>{cp932(GetParam().message)}) << r.out;
    EXPECT_EQ(names_in(dir / "out"), std::set<std::string>{"good_8000.wav"});
    EXPECT_EQ(unfinished_in(dir / "out").size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RomfixSizes,
    testing::Values(
        Refused{"W64DataSizeWithItsTopBitSet", w64(top_bit | 3224),
                "  ｴﾗｰ:W64の80ﾊﾞｲﾄ目のﾁｬﾝｸのｻｲｽﾞがﾌｧｲﾙに収まらない 宣言:9223372036854779032ﾊﾞｲﾄ "
                "ﾌｧｲﾙ内:3224ﾊﾞｲﾄ(libsndfileに渡さない)"},
        Refused{"W64FmtSizeWithItsTopBitSet",
                w64_file(w64_chunk("fmt ", fmt16().substr(24), top_bit | 40) + w64_chunk("data", pcm16(tone()))),
                "  ｴﾗｰ:W64の40ﾊﾞｲﾄ目のﾁｬﾝｸのｻｲｽﾞがﾌｧｲﾙに収まらない 宣言:9223372036854775848ﾊﾞｲﾄ "
                "ﾌｧｲﾙ内:3264ﾊﾞｲﾄ(libsndfileに渡さない)"},
        Refused{"W64ChunkAheadOfTheSamplesWithItsTopBitSet",
                w64_file(w64_chunk("junk", std::string(8, '\0'), top_bit | 32) + fmt16() +
                         w64_chunk("data", pcm16(tone()))),
                "  ｴﾗｰ:W64の40ﾊﾞｲﾄ目のﾁｬﾝｸのｻｲｽﾞがﾌｧｲﾙに収まらない 宣言:9223372036854775840ﾊﾞｲﾄ "
                "ﾌｧｲﾙ内:3296ﾊﾞｲﾄ(libsndfileに渡さない)"},
        Refused{"W64DataSizeOfFfmpegToAPipe", w64(0x7FFFFFFFFFFFFFFFull),
                "  ｴﾗｰ:W64の80ﾊﾞｲﾄ目のﾁｬﾝｸのｻｲｽﾞがﾌｧｲﾙに収まらない 宣言:9223372036854775807ﾊﾞｲﾄ "
                "ﾌｧｲﾙ内:3224ﾊﾞｲﾄ(libsndfileに渡さない)"},
        Refused{"W64DataOneByteLongerThanTheFile", w64(3225),
                "  ｴﾗｰ:W64の80ﾊﾞｲﾄ目のﾁｬﾝｸのｻｲｽﾞがﾌｧｲﾙに収まらない 宣言:3225ﾊﾞｲﾄ "
                "ﾌｧｲﾙ内:3224ﾊﾞｲﾄ(libsndfileに渡さない)"},
        Refused{"W64DataChunkReadAfterTheSamples", w64(0, read_after_data("data", top_bit)),
                "  ｴﾗｰ:W64の3328ﾊﾞｲﾄ目のﾁｬﾝｸのｻｲｽﾞがﾌｧｲﾙに収まらない 宣言:9223372036854775808ﾊﾞｲﾄ "
                "ﾌｧｲﾙ内:32ﾊﾞｲﾄ(libsndfileに渡さない)"},
        Refused{"W64FmtChunkReadAfterTheSamples", w64(0, read_after_data("fmt ", top_bit | 8)),
                "  ｴﾗｰ:W64の3328ﾊﾞｲﾄ目のﾁｬﾝｸのｻｲｽﾞがﾌｧｲﾙに収まらない 宣言:9223372036854775816ﾊﾞｲﾄ "
                "ﾌｧｲﾙ内:32ﾊﾞｲﾄ(libsndfileに渡さない)"},
        Refused{"W64LookalikeOfTheDataChunkReadAfterTheSamples", w64(0, read_after_data(data_lookalike, top_bit)),
                "  ｴﾗｰ:W64の3328ﾊﾞｲﾄ目のﾁｬﾝｸのｻｲｽﾞがﾌｧｲﾙに収まらない 宣言:9223372036854775808ﾊﾞｲﾄ "
                "ﾌｧｲﾙ内:32ﾊﾞｲﾄ(libsndfileに渡さない)"},
        Refused{"AuOffsetAndSizeOf2GiB", au(24, 0x80000000u - 24),
                "  ｴﾗｰ:AUのﾃﾞｰﾀの位置とｻｲｽﾞの和が2GiB以上になる 位置:24ﾊﾞｲﾄ目 ｻｲｽﾞ:2147483624ﾊﾞｲﾄ(libsndfileに渡さない)"},
        Refused{"AuLittleEndianOffsetAndSizeOf2GiB", au(24, 0x80000000u - 24, false),
                "  ｴﾗｰ:AUのﾃﾞｰﾀの位置とｻｲｽﾞの和が2GiB以上になる 位置:24ﾊﾞｲﾄ目 ｻｲｽﾞ:2147483624ﾊﾞｲﾄ(libsndfileに渡さない)"},
        Refused{"AuSizeWithItsTopBitSet", au(24, 0xFFFFFFFEu),
                "  ｴﾗｰ:AUのﾃﾞｰﾀの位置とｻｲｽﾞの和が2GiB以上になる 位置:24ﾊﾞｲﾄ目 ｻｲｽﾞ:4294967294ﾊﾞｲﾄ(libsndfileに渡さない)"},
        Refused{"Rf64RiffSizeOverflowingBy8", rf64(largest_signed - 7, au_bytes),
                "  ｴﾗｰ:RF64のds64ﾁｬﾝｸのｻｲｽﾞがlibsndfileの計算で溢れる 宣言:9223372036854775800ﾊﾞｲﾄ(libsndfileに渡さない)"},
        Refused{"Rf64DataSizeOverflowingWithItsOffset", rf64(rf64_bytes - 8, largest_signed - rf64_bytes + 1),
                "  ｴﾗｰ:RF64のds64ﾁｬﾝｸのｻｲｽﾞがlibsndfileの計算で溢れる 宣言:9223372036854772528ﾊﾞｲﾄ(libsndfileに渡さない)"},
        Refused{"AvrFramesOf2To30", avr(0x40000000),
                "  ｴﾗｰ:AVRのﾌﾚｰﾑ数がlibsndfileの計算で溢れる 宣言:1073741824(libsndfileに渡さない)"},
        Refused{"AvrFramesBelowMinus2To30", avr(-0x40000001),
                "  ｴﾗｰ:AVRのﾌﾚｰﾑ数がlibsndfileの計算で溢れる 宣言:-1073741825(libsndfileに渡さない)"},
        Refused{"Mat4OfNegativeRows", mat4(-0x7FFFFFFF - 1, true),
                "  ｴﾗｰ:MAT4のﾁｬﾝﾈﾙ数(行数)が負 宣言:-2147483648(libsndfileに渡さない)"},
        Refused{"Mat4LittleEndianOfRowsMinus1", mat4(-1, false),
                "  ｴﾗｰ:MAT4のﾁｬﾝﾈﾙ数(行数)が負 宣言:-1(libsndfileに渡さない)"},
        Refused{"Mat5OfNegativeRows", mat5(-0x7FFFFFFF - 1, false),
                "  ｴﾗｰ:MAT5のﾁｬﾝﾈﾙ数(行数)がlibsndfileの計算で溢れる 宣言:-2147483648(libsndfileに渡さない)"},
        Refused{"Mat5BigEndianOfRowsMinus1", mat5(-1, true),
                "  ｴﾗｰ:MAT5のﾁｬﾝﾈﾙ数(行数)がlibsndfileの計算で溢れる 宣言:-1(libsndfileに渡さない)"},
        Refused{"Mat5OfRowsPast2To28", mat5(0x10000000, false),
                "  ｴﾗｰ:MAT5のﾁｬﾝﾈﾙ数(行数)がlibsndfileの計算で溢れる 宣言:268435456(libsndfileに渡さない)"},
        Refused{"Mat5WithoutItsRateOfNegativeRows", mat5(-2, false, false),
                "  ｴﾗｰ:MAT5のﾁｬﾝﾈﾙ数(行数)がlibsndfileの計算で溢れる 宣言:-2(libsndfileに渡さない)"},
        Refused{"AuDataPastTheFile", au(24 + au_bytes + 1, size_unknown),
                "  ｴﾗｰ:AUのﾃﾞｰﾀの位置がﾌｧｲﾙの外にある 位置:3225ﾊﾞｲﾄ目 ﾌｧｲﾙ:3224ﾊﾞｲﾄ(libsndfileに渡さない)"},
        Refused{"AuDataAtTheFilesEnd", au(24 + au_bytes, au_bytes),
                "  ｴﾗｰ:変換後のｻﾝﾌﾟﾙ数が0になる"}));

struct Sound {
    const char* name;
    std::string clip;
    std::size_t frames;  // as libsndfile reads them
};

// Each converts at 8000 Hz with no line of an error: the tone's 1600 frames,
// but where libsndfile reads a W64 file's samples to the file's end, through
// the 56 bytes of the chunk after them (28 frames more).
TEST(RomfixSizes, SoundFilesOfEachFormatConvert) {
    const std::vector<Sound> sounds = {
        {"w64", w64(), frames},
        {"w64_junk_after", w64(0, read_after_data("junk", top_bit)), frames + 28},
        {"au", au(24, au_bytes), frames},
        {"au_annotated", au(32, au_bytes, true, 8), frames},
        {"au_size_unknown", au(24, size_unknown), frames},
        {"au_little", au(24, au_bytes, false), frames},
        {"au_sum_just_under_2GiB", au(24, 0x7FFFFFFFu - 24), frames},
        {"rf64", rf64(rf64_bytes - 8, au_bytes), frames},
        {"rf64_riff_size_at_its_limit", rf64(largest_signed - 8, au_bytes), frames},
        {"rf64_data_size_at_its_limit", rf64(rf64_bytes - 8, largest_signed - rf64_bytes), frames},
        {"rf64_data_size_with_its_top_bit_set", rf64(rf64_bytes - 8, 0xFFFFFFFFFFFFFF38ull), frames},
        {"avr", avr(frames), frames},
        {"avr_frames_just_under_2_to_30", avr(0x3FFFFFFF), frames},
        {"avr_frames_of_minus_2_to_30", avr(-0x40000000), frames},
        {"mat4", mat4(1, true), frames},
        {"mat4_little", mat4(1, false), frames},
        {"mat5", mat5(1, false), frames},
        {"mat5_big", mat5(1, true), frames},
    };
    TempDir dir;
    std::string list;
    for (const Sound& s : sounds) {
        dir.write(s.name, s.clip);
        list += std::string(s.name) + "\n";
    }
    dir.write("list.txt", list);
    ToolResult r = run_romfix({"list.txt", "8000", "out"}, dir.path());
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(report_lines(r.out, "  ｴﾗｰ:"), std::vector<std::string>{}) << r.out;
    std::vector<std::string> times = report_lines(r.out, "  時間:");
    ASSERT_EQ(times.size(), sounds.size()) << r.out;
    for (std::size_t k = 0; k < sounds.size(); ++k) {
        const Sound& s = sounds[k];
        SCOPED_TRACE(s.name);
        EXPECT_NE(times[k].find("(" + std::to_string(s.frames) + cp932("ｻﾝﾌﾟﾙ 16000Hz)")), std::string::npos)
            << times[k];
        EXPECT_EQ(fixed_samples(dir.read("out/" + std::string(s.name) + "_8000.wav"), 8000).size(), s.frames / 2);
    }
}

}  // namespace
