// romfix on hostile input: each bad clip reported with its own message while
// the clips around it are fixed, in bounded time, and nothing left in the
// output folder but finished files, and no new list.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "romfix_run.hpp"
#include "tool_run.hpp"
#include "wasm_differences.hpp"
#include "wav_writer.hpp"

namespace {

// A fixture written as hexadecimal digits, as a hex dump shows it.
std::string bytes_of_hex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

std::string good_clip() {
    std::vector<std::int16_t> samples(4410 * 2, 1000);
    for (std::size_t i = 0; i < samples.size(); i += 7) samples[i] = -3000;
    return wav16(44100, 2, samples);
}

std::string header_only(std::uint32_t data_size) {
    Wav wav;
    wav.channels = 2;
    wav.rate = 44100;
    wav.data_size = data_size;
    return wav_bytes(wav);
}

std::string be16(std::uint16_t v) { return {static_cast<char>(v >> 8), static_cast<char>(v)}; }
std::string be32(std::uint32_t v) { return be16(static_cast<std::uint16_t>(v >> 16)) + be16(static_cast<std::uint16_t>(v)); }
std::string le64(std::uint64_t v) { return le32(static_cast<std::uint32_t>(v)) + le32(static_cast<std::uint32_t>(v >> 32)); }

// AIFF's rate: an 80-bit extended float, its integer part exact.
std::string extended(std::uint32_t rate) {
    if (rate == 0) return std::string(10, '\0');
    int top = 31;
    while (!(rate >> top)) --top;
    std::uint64_t mantissa = static_cast<std::uint64_t>(rate) << (63 - top);
    return be16(static_cast<std::uint16_t>(16383 + top)) + be32(static_cast<std::uint32_t>(mantissa >> 32)) +
           be32(static_cast<std::uint32_t>(mantissa));
}

// A mono 16-bit AIFF file whose COMM chunk declares frames and whose SSND
// chunk holds held of them.
std::string aiff(std::uint32_t rate, std::uint32_t frames, std::uint32_t held) {
    std::string comm = be16(1) + be32(frames) + be16(16) + extended(rate);
    std::string ssnd = be32(0) + be32(0);
    for (std::uint32_t k = 0; k < held; ++k) ssnd += be16(static_cast<std::uint16_t>(k * 97 % 2000));
    std::string body = "AIFF" + std::string("COMM") + be32(static_cast<std::uint32_t>(comm.size())) + comm +
                       "SSND" + be32(static_cast<std::uint32_t>(ssnd.size())) + ssnd;
    return "FORM" + be32(static_cast<std::uint32_t>(body.size())) + body;
}

// A W64 chunk's id: four characters and the tail of their GUID.
std::string w64_id(const std::string& four) {
    return four + bytes_of_hex(four == "riff" ? "2e91cf11a5d628db04c10000" : "f3acd3118cd100c04f8edb8a");
}

// The W64 file of a report: 209 bytes of GSM 6.10 at 1.68 GHz whose data
// chunk's 64-bit size has its top bit set; libsndfile told 4.2e10 frames of
// it and decoded past its end for as long as it was read. Now refused by its
// size before libsndfile sees it; of its own size (the chunk as the file
// holds it), refused by its rate.
constexpr std::uint64_t top_bit_size = 0x8000000000001000ull;
std::string gsm_w64(std::uint32_t rate, std::uint64_t data_size = top_bit_size) {
    std::string fmt = le16(0x31) + le16(1) + le32(rate) + le32(rate / 320 * 65) + le16(65) + le16(0) +
                      le16(2) + le16(320);
    std::string fmt_chunk = w64_id("fmt ") + le64(24 + fmt.size()) + fmt;
    fmt_chunk += std::string((8 - fmt_chunk.size() % 8) % 8, '\0');
    std::string data(209 - 40 - fmt_chunk.size() - 24, '\0');
    for (std::size_t k = 0; k < data.size(); ++k) data[k] = static_cast<char>(k * 37);
    if (data_size == 0) data_size = 24 + data.size();
    std::string body = w64_id("wave") + fmt_chunk + w64_id("data") + le64(data_size) + data;
    return w64_id("riff") + le64(24 + body.size()) + body;
}

// An AU file of 784 bytes, G.721 ADPCM at 1 Hz, that declares 2 GiB of data:
// 1560 samples a second apart, which at 22,050 Hz made 33.5 MB. Its offset and
// size add up past what libsndfile adds them in; of a size not known
// (0xFFFFFFFF), read to its end, it is refused by its rate.
std::string slow_au(std::uint32_t data_size = 0x7FFFFFF0) {
    std::string data(784 - 24, '\0');
    for (std::size_t k = 0; k < data.size(); ++k) data[k] = static_cast<char>(k * 37 + 11);
    return ".snd" + be32(24) + be32(data_size) + be32(23) + be32(1) + be32(1) + data;
}

// One MPEG-1 layer III frame header (128 kb/s, 44.1 kHz) and 200 bytes of its
// 417: libmpg123 finds no second frame, and libsndfile's reason then calls
// the file missing or no regular file.
std::string cut_mp3() { return bytes_of_hex("fffb9064") + std::string(200, '\0'); }

std::string lying_wav() {
    Wav lying;
    lying.rate = 44100;
    lying.data = pcm16(std::vector<std::int16_t>(4410, 500));
    lying.data_size = 8000000;
    return wav_bytes(lying);
}

struct BadInput {
    const char* name;
    std::function<void(const TempDir&)> make;  // makes "bad" in the folder
    const char* message;                       // the clip's message, UTF-8, without its line end
};

void PrintTo(const BadInput& b, std::ostream* os) { *os << b.name; }

void sparse(const TempDir& dir, const std::string& head) {
    dir.write("bad", head);
    std::filesystem::resize_file(dir / "bad", 4ull << 30);
}

class RomfixBadInput : public testing::TestWithParam<BadInput> {};

TEST_P(RomfixBadInput, IsReportedAndTheOtherClipsAreFixed) {
    if (std::string(GetParam().name).find("Mp3") != std::string::npos) SKIP_ON_WASM(wasm_lacks::codecs);
    TempDir dir;
    GetParam().make(dir);
    dir.write("good.wav", good_clip());
    dir.write("list.txt", "good.wav\nbad\ngood.wav\n");
    ToolResult r = run_romfix({"list.txt", "8000", "out"}, dir.path());
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_EQ(r.err, "");
    std::vector<std::string> errors = report_lines(r.out, "  ｴﾗｰ:");
    ASSERT_EQ(errors.size(), 1u) << r.out;
    EXPECT_EQ(utf8_of_cp932(errors[0]), GetParam().message);
    EXPECT_EQ(report_lines(r.out, "合計"), std::vector<std::string>{cp932("合計 ｸﾘｯﾌﾟ数:3 変換:2 ｺﾋﾟｰ:0 失敗:1")});
    EXPECT_EQ(report_lines(r.out, "失敗した"),
              std::vector<std::string>{cp932("失敗したｸﾘｯﾌﾟがあるので新しいﾘｽﾄ(out/list.txt)は書かない")});
    EXPECT_EQ(names_in(dir / "out"), (std::set<std::string>{"good_8000.wav", "2_good_8000.wav"}));
    EXPECT_EQ(unfinished_in(dir / "out").size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RomfixBadInput,
    testing::Values(
        BadInput{"Fifo", [](const TempDir& d) { ASSERT_EQ(mkfifo((d / "bad").c_str(), 0600), 0); },
                 "  ｴﾗｰ:FIFO(名前付きﾊﾟｲﾌﾟ)なので開かない"},
        BadInput{"Device", [](const TempDir& d) { std::filesystem::create_symlink("/dev/zero", d / "bad"); },
                 "  ｴﾗｰ:ﾃﾞﾊﾞｲｽなので開かない"},
        BadInput{"Missing", [](const TempDir&) {}, "  ｴﾗｰ:入力ﾌｧｲﾙのopen()ｴﾗｰ errno:2"},
        BadInput{"Text", [](const TempDir& d) { d.write("bad", "not a sound at all\n"); },
                 "  ｴﾗｰ:libsndfileが読めない: Format not recognised."},
        BadInput{"Empty", [](const TempDir& d) { d.write("bad", ""); },
                 "  ｴﾗｰ:libsndfileが読めない: Format not recognised."},
        BadInput{"Folder", [](const TempDir& d) { std::filesystem::create_directory(d / "bad"); },
                 "  ｴﾗｰ:libsndfileが読めない: Format not recognised."},
        BadInput{"NoSamples", [](const TempDir& d) { d.write("bad", header_only(0)); },
                 "  ｴﾗｰ:変換後のｻﾝﾌﾟﾙ数が0になる"},
        BadInput{"Sparse4GZeros", [](const TempDir& d) { sparse(d, ""); },
                 "  ｴﾗｰ:libsndfileが読めない: Format not recognised."},
        BadInput{"Sparse4GBehindAHeader", [](const TempDir& d) { sparse(d, header_only(0xFFFFFF00u)); },
                 "  ｴﾗｰ:変換後のｻﾝﾌﾟﾙ数が16777216を超える(ｲﾒｰｼﾞに収まらない)"},
        BadInput{"WavPromisingMoreThanItHolds", [](const TempDir& d) { d.write("bad", lying_wav()); },
                 "  ｴﾗｰ:dataﾁｬﾝｸが宣言するﾊﾞｲﾄ数をﾌｧｲﾙが持たない 宣言:8000000ﾊﾞｲﾄ ﾌｧｲﾙ内:8820ﾊﾞｲﾄ"},
        BadInput{"WavCutInsideItsSamples",
                 [](const TempDir& d) { d.write("bad", good_clip().substr(0, good_clip().size() / 2 + 1)); },
                 "  ｴﾗｰ:dataﾁｬﾝｸが宣言するﾊﾞｲﾄ数をﾌｧｲﾙが持たない 宣言:17640ﾊﾞｲﾄ ﾌｧｲﾙ内:8799ﾊﾞｲﾄ"},
        BadInput{"AiffShortOfItsFrames", [](const TempDir& d) { d.write("bad", aiff(8000, 1000, 486)); },
                 "  ｴﾗｰ:読めたﾌﾚｰﾑ数が宣言より少ない 宣言:1000 読込み:486"},
        BadInput{"AiffOfRate0", [](const TempDir& d) { d.write("bad", aiff(0, 1000, 1000)); },
                 "  ｴﾗｰ:入力のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄが(1000～768000)の範囲でない 1Hz"},
        BadInput{"W64GsmAt1680MHz", [](const TempDir& d) { d.write("bad", gsm_w64(1680000000)); },
                 "  ｴﾗｰ:W64の88ﾊﾞｲﾄ目のﾁｬﾝｸのｻｲｽﾞがﾌｧｲﾙに収まらない 宣言:9223372036854779904ﾊﾞｲﾄ "
                 "ﾌｧｲﾙ内:121ﾊﾞｲﾄ(libsndfileに渡さない)"},
        BadInput{"W64GsmAt8000Hz", [](const TempDir& d) { d.write("bad", gsm_w64(8000)); },
                 "  ｴﾗｰ:W64の88ﾊﾞｲﾄ目のﾁｬﾝｸのｻｲｽﾞがﾌｧｲﾙに収まらない 宣言:9223372036854779904ﾊﾞｲﾄ "
                 "ﾌｧｲﾙ内:121ﾊﾞｲﾄ(libsndfileに渡さない)"},
        BadInput{"W64GsmAt1680MHzOfItsOwnSize", [](const TempDir& d) { d.write("bad", gsm_w64(1680000000, 0)); },
                 "  ｴﾗｰ:入力のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄが(1000～768000)の範囲でない 1680000000Hz"},
        BadInput{"AuOf784BytesAt1Hz", [](const TempDir& d) { d.write("bad", slow_au()); },
                 "  ｴﾗｰ:AUのﾃﾞｰﾀの位置とｻｲｽﾞの和が2GiB以上になる 位置:24ﾊﾞｲﾄ目 ｻｲｽﾞ:2147483632ﾊﾞｲﾄ(libsndfileに渡さない)"},
        BadInput{"AuOf784BytesAt1HzOfASizeNotKnown", [](const TempDir& d) { d.write("bad", slow_au(0xFFFFFFFF)); },
                 "  ｴﾗｰ:入力のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄが(1000～768000)の範囲でない 1Hz"},
        BadInput{"Mp3CutShort", [](const TempDir& d) { d.write("bad", cut_mp3()); },
                 "  ｴﾗｰ:通常ﾌｧｲﾙだがlibsndfileが音声として復号できない"}));

// The source rates libsndfile reads and romfix takes: 1000 to 768,000 Hz.
TEST(RomfixLength, TheSourceRateIsTakenFrom1000To768000Hz) {
    struct Row {
        std::uint32_t rate;
        bool taken;
    };
    for (Row row : {Row{999, false}, Row{1000, true}, Row{768000, true}, Row{768001, false}}) {
        SCOPED_TRACE(row.rate);
        TempDir dir;
        std::vector<std::int16_t> samples(row.rate / 100 * 2);
        for (std::size_t k = 0; k < samples.size(); ++k) samples[k] = static_cast<std::int16_t>(k % 50 * 100);
        dir.write("clip.wav", wav16(row.rate, 2, samples));
        dir.write("list.txt", "clip.wav\n");
        ToolResult r = run_romfix({"list.txt", "8000", "out"}, dir.path());
        EXPECT_EQ(r.status, row.taken ? 0 : 1) << r.out;
        std::vector<std::string> refused;
        if (!row.taken) {
            refused.push_back(cp932("  ｴﾗｰ:入力のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄが(1000～768000)の範囲でない " +
                                    std::to_string(row.rate) + "Hz"));
        }
        EXPECT_EQ(report_lines(r.out, "  ｴﾗｰ:"), refused);
        EXPECT_EQ(dir.exists("out/clip_8000.wav"), row.taken);
    }
}

// 16,777,216 samples fit and one more does not: a mono file at the rate, its
// length told by its header, refused before a sample is read.
TEST(RomfixLength, TheImagesLimitIsCheckedFromTheDeclaredLength) {
    TempDir dir;
    for (std::uint32_t frames : {16777216u, 16777217u}) {
        std::string name = std::to_string(frames);
        Wav wav;
        wav.rate = 16000;
        wav.data_size = frames * 2;
        dir.write(name + ".wav", wav_bytes(wav));
        std::filesystem::resize_file(dir / (name + ".wav"), 44 + 2ull * frames);
    }
    dir.write("fits.txt", "16777216.wav\n");
    dir.write("long.txt", "16777217.wav\n");
    ToolResult fits = run_romfix({"fits.txt", "8000", "fits"}, dir.path());
    EXPECT_EQ(fits.status, 0) << fits.out;
    EXPECT_EQ(report_lines(fits.out, "  時間:"),
              std::vector<std::string>{cp932("  時間:1048.576秒(16777216ｻﾝﾌﾟﾙ 16000Hz) 変換後:1048.576秒(8388608ｻﾝﾌﾟﾙ 8000Hz)")});
    ToolResult at_rate = run_romfix({"fits.txt", "16000", "copied"}, dir.path());
    EXPECT_EQ(at_rate.status, 0) << at_rate.out;
    EXPECT_EQ(dir.read("copied/16777216_16000.wav"), dir.read("16777216.wav"));
    ToolResult refused = run_romfix({"long.txt", "16000", "long"}, dir.path());
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(report_lines(refused.out, "  ｴﾗｰ:"),
              std::vector<std::string>{cp932("  ｴﾗｰ:変換後のｻﾝﾌﾟﾙ数が16777216を超える(ｲﾒｰｼﾞに収まらない)")});
    EXPECT_EQ(names_in(dir / "long").size(), 0u);
}

// A writer that streams to a pipe cannot seek back to its sizes: sox leaves
// 0x7FFFF000 and more in a WAV file's data chunk, and 0x7F000008 in an AIFF
// file's SSND chunk with a COMM count to match. Those read to the end of the
// file, not as a chunk cut short.
TEST(RomfixLength, AStreamedWritersSizesAreReadToTheEnd) {
    TempDir dir;
    Wav streamed;
    streamed.rate = 16000;
    streamed.data = pcm16(std::vector<std::int16_t>(1600, 700));
    streamed.data_size = 0x7FFFF000;
    dir.write("streamed.wav", wav_bytes(streamed));
    std::string piped = aiff(16000, 0x0FE00000, 1600);
    std::size_t ssnd = piped.find("SSND");
    piped.replace(ssnd + 4, 4, be32(0x7F000008));
    dir.write("streamed.aiff", piped);
    dir.write("list.txt", "streamed.wav\nstreamed.aiff\n");
    ToolResult r = run_romfix({"list.txt", "8000", "out"}, dir.path());
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(report_lines(r.out, "  時間:"),
              (std::vector<std::string>(2, cp932("  時間:0.100秒(1600ｻﾝﾌﾟﾙ 16000Hz) 変換後:0.100秒(800ｻﾝﾌﾟﾙ 8000Hz)"))));
}

// A float file the fuzzer made: 16,000 Hz samples of up to 1.8e38 beside NaNs,
// whose resampled values pass the float range. Every sample written is still a
// number (the sanitizer build stops on the conversion of anything else). Its
// data chunk declared 0x1C000030 bytes, now refused as a chunk cut short: it
// declares the 146 it holds, all of which libsndfile read before.
TEST(RomfixLength, FloatsPastTheirRangeStillGiveSamples) {
    const std::string hex =
        "524946465400000057415645666d74201000000003000100803e000000f9ffe0"
        "04002000646174619200000000d08ad39ad6aad9badccadfdae2eae5eb1aee2af1"
        "3af4ff7f5afa6afdffffffff9b0605ffff05cb0fdb12524946468e0000005741"
        "56456b494141414153540e000000494e464f494e414d01ffe4006100666d7420"
        "100000000100010080481000007d000002000fed666d74201300000001000200"
        "44ac00008858010002001000666d7420100000000100020044ac00008858";
    TempDir dir;
    dir.write("huge.wav", bytes_of_hex(hex));
    dir.write("list.txt", "huge.wav\n");
    ToolResult r = run_romfix({"list.txt", "8000", "out"}, dir.path());
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(fixed_samples(dir.read("out/huge_8000.wav"), 8000).size(), 18u);
}

// Another file of the fuzzer's, 108 bytes: inside its LIST chunk a fmt chunk
// declares 0xFFFFFFF7 bytes, on which libsndfile's header walk never ended.
// It is refused before libsndfile sees it, and the clip after it is fixed.
TEST(RomfixLength, AChunkOf2GiBOrMoreAheadOfTheSamplesIsRefusedAtOnce) {
    const std::string hex =
        "524946468e000000574156454c495354ec000000494e464f494e414d02000000"
        "6100666d7420f7ffffff01006800803e0000007d000002001000666d74201000"
        "00000100020044ac000088580100020008004c49533ff75afa6afd7a008b039b"
        "06ab09ae0ccb0fdb12eb15fb";
    TempDir dir;
    dir.write("loop.wav", bytes_of_hex(hex));
    dir.write("good.wav", good_clip());
    dir.write("list.txt", "loop.wav\ngood.wav\n");
    ToolResult r = run_romfix({"list.txt", "8000", "out"}, dir.path(), 30);
    ASSERT_NE(r.status, status_timed_out) << "no end within 30 s";
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(report_lines(r.out, "  ｴﾗｰ:"),
              (std::vector<std::string>{
                  cp932("  ｴﾗｰ:dataﾁｬﾝｸの前のﾁｬﾝｸが2GiB以上を宣言している(libsndfileに渡さない)")}));
    EXPECT_TRUE(dir.exists("out/good_8000.wav"));
}

}  // namespace

namespace {

// A write past the file size limit fails with EFBIG instead of ending the
// run by SIGXFSZ: the run stops with the write's message and leaves no
// temporary file, and no list. The limit (in sh's blocks of 512 bytes) holds
// the good clip's temporary, its samples as floats before they are 16 bits.
TEST(RomfixLimits, AFileSizeLimitLeavesNoTemporaryFile) {
    TempDir dir;
    dir.write("good.wav", good_clip());
    dir.write("long.wav", wav16(44100, 2, std::vector<std::int16_t>(44100 * 2, 1000)));
    dir.write("list.txt", "good.wav\nlong.wav\n");
    ToolResult r = run_limited({"sh", "-c", "ulimit -f 8 && exec \"$0\" list.txt 8000 out", tool_path("ROMFIX")},
                               dir.path());
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_EQ(r.err, "");
    std::string last = r.out.substr(r.out.rfind("\r\n", r.out.size() - 3) + 2);
    EXPECT_EQ(last.rfind(cp932("出力ﾌｧｲﾙ(WAV)の"), 0), 0u) << last;
    EXPECT_NE(last.find("fname:out/long_8000.wav errno:27\r\n"), std::string::npos) << last;
    EXPECT_EQ(names_in(dir / "out"), std::set<std::string>{"good_8000.wav"});
}

}  // namespace
