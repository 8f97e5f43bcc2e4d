// rom2wav end to end: images made by wav2rom or by hand, turned back into WAV files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "hex_text.hpp"
#include "hex_decoder.hpp"
#include "image_clips.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"
#include "wording.hpp"

namespace {

// A clip that spans the whole 16-bit range, so wav2rom's level stretch leaves it alone.
std::vector<std::int16_t> full_range(std::size_t n) {
    // The generator has a fixed seed, so the noise is the same in every run, and a shorter clip is
    // a prefix of a longer one apart from nothing but its length. n must be at least 2, because
    // the two extremes are stored into s[0] and s[1] after the loop.
    std::vector<std::int16_t> s;
    std::uint32_t x = 12345;
    for (std::size_t i = 0; i < n; ++i) {
        x = x * 1103515245 + 12345;
        // The top 16 bits of the 32-bit state become the sample; x wraps modulo 2^32, which is
        // well defined for an unsigned type.
        s.push_back(static_cast<std::int16_t>(x >> 16));
    }
    s[0] = -32768;
    s[1] = 32767;
    return s;
}

// Builds the samples expected back from an image of a given width: the clip is cut to n samples,
// then the bits outside the mask are cleared. With mask 0xFFF0 the sample 0x1234 becomes 0x1230,
// and with 0xFF00 the sample -1 (0xFFFF) becomes -256 (0xFF00), so negative values move down, not
// towards zero. The argument is a copy, so the caller's clip stays whole.
std::vector<std::int16_t> masked(std::vector<std::int16_t> s, std::size_t n, std::uint16_t mask) {
    s.resize(n);
    for (std::int16_t& v : s) v = static_cast<std::int16_t>(static_cast<std::uint16_t>(v) & mask);
    return s;
}

// ---- The round trip through wav2rom ----

struct Width {
    // Kept as text because it is passed to both tools as a parameter and also ends the test's
    // name.
    const char* bits;
    std::uint16_t mask;    // the bits the image keeps of each sample
    // At 12 bits two samples share three bytes, so the last sample of an odd count has no partner
    // and is dropped: 999 becomes 998. The other widths keep all 999.
    std::size_t b_samples; // what comes back of the 999-sample clip
};

// GoogleTest finds this function by argument-dependent lookup and uses it to show the parameter in
// failure messages; without it the struct would be printed as raw bytes.
void PrintTo(const Width& w, std::ostream* os) { *os << w.bits << " bits"; }

class RoundTrip : public testing::TestWithParam<Width> {};

// The first clip has an even count and the second an odd one, so the 12-bit run shows both the
// complete pairs and the dropped sample.
TEST_P(RoundTrip, ClipsComeBackWithOnlyTheLowBitsTheWidthDrops) {
    const Width& w = GetParam();
    TempDir dir;
    std::vector<std::int16_t> a = full_range(1000), b = full_range(999);
    // Without this change b would equal the first 999 samples of a, since both come from the same
    // seed. One differing sample makes a mix-up of the two clips visible.
    b[2] = -32768;
    dir.write("a.wav", mono16(8000, a));
    dir.write("b.wav", mono16(8000, b));
    // CRLF line ends here; the other lists in these tests use LF alone.
    dir.write("list.txt", "a.wav\r\nb.wav\r\n");
    // The HEX file and the script written here are the input of rom2wav below, so a failure ends
    // the test at once.
    ASSERT_EQ(run_wav2rom({"o.hex", "s.txt", "list.txt", "8000", w.bits}, dir.path()).status, 0);
    // rom2wav does not create its output folder: a missing one is a parameter fault, as
    // ParameterFaultsAreNamed shows.
    std::filesystem::create_directory(dir / "out");

    ToolResult r = run_rom2wav({"o.hex", "s.txt", w.bits, "out"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(dir.read("out/001_a.wav"), mono16(8000, masked(a, 1000, w.mask)));
    EXPECT_EQ(dir.read("out/002_b.wav"), mono16(8000, masked(b, w.b_samples, w.mask)));
    // Comparing the whole set also catches stray files, which reading the two WAV files by name
    // would miss.
    EXPECT_EQ(names_in(dir / "out"),
              (std::set<std::string>{"001_a.wav", "002_b.wav", "index.html"}));
    EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(Widths, RoundTrip,
                         testing::Values(Width{"16", 0xFFFF, 999}, Width{"8", 0xFF00, 999},
                                         Width{"12", 0xFFF0, 998}),
                         [](const testing::TestParamInfo<Width>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // suffixes; the results are Bits16, Bits8 and Bits12.
                             return std::string("Bits") + info.param.bits;
                         });

TEST(Rom2wav, ConsoleShowsEachClipThenTheTotal) {
    TempDir dir;
    // As many samples as the rate, so the clip lasts exactly 1.000 seconds. At 16 bits it fills
    // 22050 bytes, which puts the second clip at 0x005622.
    dir.write("a.wav", mono16(11025, full_range(11025)));
    dir.write("list.txt", "a.wav\nsub/b.wav\n");
    std::filesystem::create_directory(dir / "sub");
    dir.write("sub/b.wav", mono16(11025, full_range(2000)));
    ASSERT_EQ(run_wav2rom({"o.hex", "s.txt", "list.txt", "11025", "16"}, dir.path()).status, 0);
    std::filesystem::create_directory(dir / "out");

    // The trailing slash must not be doubled in the console's paths: the expected name is
    // out/001_a.wav.
    ToolResult r = run_rom2wav({"o.hex", "s.txt", "16", "out/"}, dir.path());
    EXPECT_EQ(r.status, 0);
    // The second clip lasts 2000 / 11025 = 0.181 seconds. The total line counts 13025 samples, and
    // 13025 / 11025 = 1.181 is passed as whole seconds, 1, and milliseconds, 181. The folder sub
    // of the listed path does not appear in the output name.
    EXPECT_EQ(r.out,
              cp932("001 ｱﾄﾞﾚｽ:0x000000 ｻﾝﾌﾟﾙ数:11025 ｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ:11025[sps] 時間:1.000秒 "
                    "fname:out/001_a.wav\n"
                    "002 ｱﾄﾞﾚｽ:0x005622 ｻﾝﾌﾟﾙ数:2000 ｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ:11025[sps] 時間:0.181秒 "
                    "fname:out/002_b.wav\n") +
                  said("msg_rom_done", 2u, 13025ULL, 1ULL, 181u));
}

// Both sox and soxi read the files rom2wav writes, independently of its tests.
TEST(Rom2wav, SoxReadsEveryFileAtItsRateLengthAndFormat) {
    REQUIRE_TOOL("sox");
    REQUIRE_TOOL("soxi");
    TempDir dir;
    // Both counts are even, so the 12-bit image drops no sample and the lengths must come back
    // unchanged.
    std::vector<std::int16_t> a = full_range(4000), b = full_range(1234);
    dir.write("a.wav", mono16(16000, a));
    dir.write("b.wav", mono16(16000, b));
    dir.write("list.txt", "a.wav\nb.wav\n");
    ASSERT_EQ(run_wav2rom({"o.hex", "s.txt", "list.txt", "16000", "12"}, dir.path()).status, 0);
    std::filesystem::create_directory(dir / "out");
    ASSERT_EQ(run_rom2wav({"o.hex", "s.txt", "12", "out"}, dir.path()).status, 0);

    struct Expect {
        const char* name;
        const char* samples;
        std::vector<std::int16_t> data;
    } files[] = {{"001_a.wav", "4000", masked(a, 4000, 0xFFF0)},
                 {"002_b.wav", "1234", masked(b, 1234, 0xFFF0)}};
    for (const Expect& f : files) {
        std::string path = dir / ("out/" + std::string(f.name));
        std::string info = dir / "info";
        // The five soxi calls print rate, sample count, channels, bits and encoding, one per line,
        // in the order the expected text below uses. Their error output goes to the same file, so
        // it shows up in the failure message. The group's status is that of its last call only; a
        // failure of an earlier one is caught by comparing the text. sox then writes the samples
        // as headerless 16-bit little-endian data.
        std::string cmd = "(soxi -r '" + path + "'; soxi -s '" + path + "'; soxi -c '" + path +
                          "'; soxi -b '" + path + "'; soxi -e '" + path + "') >'" + info +
                          "' 2>&1 && sox '" + path + "' -t raw -e signed -b 16 -L '" +
                          (dir / "raw") + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << read_file(info);
        EXPECT_EQ(read_file(info),
                  std::string("16000\n") + f.samples + "\n1\n16\nSigned Integer PCM\n")
            << f.name;
        // The raw file has no header, so it is compared with the bare samples from pcm16() and not
        // with a WAV file from mono16().
        EXPECT_EQ(read_file(dir / "raw"), pcm16(f.data)) << f.name;
    }
}

// srec_cat rewrites the image with 255-byte records and LF line ends, across a
// 64 KiB segment: another writer's HEX file must give the same clips.
TEST(Rom2wav, ImageRewrittenBySrecCatGivesTheSameFiles) {
    REQUIRE_TOOL("srec_cat");
    TempDir dir;
    // 40000 samples of 2 bytes make 80000 bytes, more than the 65536 that a 16-bit record address
    // can reach, so the image needs a second extended address record.
    dir.write("a.wav", mono16(8000, full_range(40000)));
    dir.write("b.wav", mono16(8000, full_range(333)));
    dir.write("list.txt", "a.wav\nb.wav\n");
    ASSERT_EQ(run_wav2rom({"o.hex", "s.txt", "list.txt", "8000", "16"}, dir.path()).status, 0);
    std::string cmd = "srec_cat '" + (dir / "o.hex") + "' -intel -o '" + (dir / "r.hex") +
                      "' -intel -obs=255";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    // These two checks make sure the rewritten file really has the features under test: a record
    // of 0xFF bytes, and the switch to upper address 0001 followed directly by LF. If srec_cat
    // wrote something else, the comparison below would prove less than it seems to.
    ASSERT_NE(dir.read("r.hex").find(":FF"), std::string::npos);
    ASSERT_NE(dir.read("r.hex").find(":020000040001F9\n"), std::string::npos);
    std::filesystem::create_directory(dir / "ours");
    std::filesystem::create_directory(dir / "theirs");
    ToolResult ours = run_rom2wav({"o.hex", "s.txt", "16", "ours"}, dir.path());
    ToolResult theirs = run_rom2wav({"r.hex", "s.txt", "16", "theirs"}, dir.path());
    ASSERT_EQ(ours.status, 0) << ours.out;
    ASSERT_EQ(theirs.status, 0) << theirs.out;
    for (const char* name : {"001_a.wav", "002_b.wav"}) {
        EXPECT_EQ(dir.read(std::string("theirs/") + name), dir.read(std::string("ours/") + name));
    }
    // A 44-byte header plus the samples. Two equally truncated files would pass the comparison
    // above but not this.
    EXPECT_EQ(dir.read("ours/001_a.wav").size(), 44u + 80000u);
}

// The README's example: the shipped clips come back in list order at the device's rate.
TEST(Rom2wav, ShippedExampleComesBackClipByClip) {
    TempDir dir;
    for (const char* name : {"hello.wav", "world.wav", "ready.wav", "list.txt"}) {
        dir.write(name, read_file(std::string(EXAMPLES_DIR) + "/" + name));
    }
    ASSERT_EQ(run_wav2rom({"voice.hex", "voice.txt", "list.txt", "8000", "8"}, dir.path()).status,
              0);
    std::filesystem::create_directory(dir / "listen");
    ToolResult r = run_rom2wav({"voice.hex", "voice.txt", "8", "listen"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(names_in(dir / "listen"),
              (std::set<std::string>{"001_hello.wav", "002_world.wav", "003_ready.wav",
                                     "index.html"}));
    // Each file holds the samples its script line locates in the image, at 8000 per second.
    DecodedHex hex = decode_hex(dir.read("voice.hex"));
    ASSERT_EQ(hex.error, "");
    std::vector<ScriptClip> clips = script_clips(dir.read("voice.txt"));
    const char* files[] = {"001_hello.wav", "002_world.wav", "003_ready.wav"};
    // files[i] is indexed by the clip number below, so the counts have to match before the loop
    // starts.
    ASSERT_EQ(clips.size(), std::size(files));
    for (std::size_t i = 0; i < clips.size(); ++i) {
        EXPECT_EQ(clips[i].rate, 8000u);
        EXPECT_EQ(dir.read(std::string("listen/") + files[i]), clip_wav(hex.image, clips[i], 8))
            << files[i];
    }
}

// ---- Parameters ----

TEST(Rom2wav, TooFewParametersPrintUsage) {
    // None of the named files exists, yet the usage is printed and not an open error: the number
    // of parameters is checked before any file is opened.
    TempDir dir;
    ToolResult r = run_rom2wav({"o.hex", "s.txt", "8"}, dir.path());
    EXPECT_EQ(r.status, 9);
    EXPECT_EQ(r.out, cp932("rom2wav hex-file script-file bits folder\n"
                           "【ﾊﾟﾗﾒｰﾀ】\nP1:入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のﾊﾟｽ名\nP2:入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のﾊﾟｽ名\n"
                           "P3:変換後の量子化ﾋﾞｯﾄ数(8･12･16の何れか)\nP4:出力ﾌｫﾙﾀﾞ(WAV)のﾊﾟｽ名\n"
                           "--help(-h):この表示 --version:ﾊﾞｰｼﾞｮﾝ 詳しくはman rom2wav\n"));
}

// Alone on the command line, --help and -h give the usage and --version the
// version, with status 0; beside other parameters they are a file's name.
TEST(Rom2wav, HelpAndVersionAlone) {
    TempDir dir;
    // A run without parameters supplies the usage text, whose exact wording is checked by the test
    // above.
    const std::string usage = run_rom2wav({}, dir.path()).out;
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out;
    } cases[] = {
        {{"--help"}, 0, usage},
        {{"-h"}, 0, usage},
        {{"--version"}, 0, std::string("rom2wav ") + PROJECT_VERSION + "\r\n"},
        {{"--version", "s.txt", "8"}, 9, usage},
    };
    // The last case has three parameters, one too few, so it ends with the usage and status 9;
    // --version has no special meaning there.
    for (const Case& c : cases) {
        ToolResult r = run_rom2wav(c.args, dir.path());
        EXPECT_EQ(r.status, c.status) << c.args[0];
        EXPECT_EQ(r.out, c.out) << c.args[0];
        EXPECT_EQ(r.err, "");
    }
}

// The cases also fix the order of the checks. s.txt is never written, yet a bad width, a bad
// folder or a missing HEX file is what gets reported, so the script is opened last. A width that
// is not a number is shown as 0, and an ordinary file given as the folder gets the same message as
// a missing one.
TEST(Rom2wav, ParameterFaultsAreNamed) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"o.hex", "s.txt", "10", "out"}, "変換後の量子化ﾋﾞｯﾄ数が8･12･16の何れかでない P3:10\n"},
        {{"o.hex", "s.txt", "x", "out"}, "変換後の量子化ﾋﾞｯﾄ数が8･12･16の何れかでない P3:0\n"},
        {{"o.hex", "s.txt", "8", "missing"}, "出力ﾌｫﾙﾀﾞ(WAV)が存在しない fname:missing\n"},
        {{"o.hex", "s.txt", "8", "o.hex"}, "出力ﾌｫﾙﾀﾞ(WAV)が存在しない fname:o.hex\n"},
        {{"none.hex", "s.txt", "8", "out"},
         "入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のfopen()ｴﾗｰ fname:none.hex errno:2\n"},
        {{"o.hex", "none.txt", "8", "out"},
         "入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のfopen()ｴﾗｰ fname:none.txt errno:2\n"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // The end record alone is a valid HEX file with an empty image, enough for the none.txt
        // case to get past the HEX file to the script.
        dir.write("o.hex", ":00000001FF\r\n");
        std::filesystem::create_directory(dir / "out");
        ToolResult r = run_rom2wav(c.args, dir.path());
        EXPECT_EQ(r.status, 1) << c.message;
        EXPECT_EQ(r.out, cp932(c.message));
    }
}

// ---- HEX files written by hand ----

const std::string address_0 = ":020000040000FA\r\n";
// No data, address 0, type 01. The checksum makes all bytes of a record add up to 0 modulo 256:
// 0x01 + 0xFF = 0x100.
const std::string end_record = ":00000001FF\r\n";
// The arguments of hex_record are the record type, the 16-bit address and the data. Data with a
// zero byte has to be given as a std::string with a length, as further down, because a plain
// literal would end at the zero.
const std::string four_bytes = hex_record(0, 0, "\x80\x90\xA0\xB0");

// The digits are pasted in unchanged, without checking or padding, so a test can also build lines
// with too few, too many or upper-case digits. The rate is fixed at 08000; lines with another rate
// are spelled out by the tests.
std::string script_line(const std::string& address, const std::string& count,
                        const std::string& path) {
    return "\t\tvos_mac\t0x" + address + ",0x" + count + ",08000\t;" + path + "\r\n";
}

struct Files {
    std::string hex;
    std::string script;
};

// Writes both inputs and runs the tool with the folder out. create_directory accepts a folder that
// is already there, which AnExistingFileIsReplaced relies on.
ToolResult run_on(const TempDir& dir, const Files& f, const std::string& bits) {
    dir.write("o.hex", f.hex);
    dir.write("s.txt", f.script);
    std::filesystem::create_directory(dir / "out");
    return run_rom2wav({"o.hex", "s.txt", bits, "out"}, dir.path());
}

TEST(Rom2wav, HandWrittenImageWithGapsLfLinesAndLongRecords) {
    TempDir dir;
    // Records out of order, a gap, a 0-byte data record, a 32-byte record, LF line ends.
    std::string hex = address_0 + hex_record(0, 0x20, std::string(32, '\x81')) +
                      hex_record(0, 0, "\x7F\x80") + hex_record(0, 0x100, "") + end_record;
    std::string lf;
    for (char c : hex) {
        if (c != '\r') lf += c;
    }
    ToolResult r = run_on(dir, {lf, "\t\tvos_mac\t0x000000,0x000040,08000\t;a.wav\n"}, "8");
    ASSERT_EQ(r.status, 0) << r.out;
    // An 8-bit sample is the high byte of an unsigned 16-bit value whose middle, 0x8000, is
    // silence: 0x7F gives 0x7F00 - 0x8000 = -256 and 0x80 gives 0.
    std::vector<std::int16_t> expect = {0x7F00 - 0x8000, 0};
    // resize() fills only the added elements, so this sets samples 2 to 31: 0xFF00 - 0x8000 =
    // 0x7F00.
    expect.resize(32, 0x7F00);  // the gap reads as 0xFF
    // Samples 32 to 63 come from the record at 0x20: 0x8100 - 0x8000 = 0x0100.
    expect.resize(64, 0x0100);
    EXPECT_EQ(dir.read("out/001_a.wav"), mono16(8000, expect));
}

// At 16 bits the bytes 80 90 read as 0x9080, giving 0x1080. At 12 bits the middle byte is shared:
// in 80 90 A0 its high nibble 9 completes the first sample, 0x809, and its low nibble 0 the
// second, 0xA00. Shifted up by 4 and less 0x8000 they are 0x0090 and 0x2000, and the fourth byte
// is not used.
TEST(Rom2wav, SixteenBitsAreLittleEndianAndTwelveBitsPairUp) {
    // At 12 bits the pair's three bytes are followed by the padding.
    struct Case {
        const char* bits;
        std::string record;
        const char* count;
        std::vector<std::int16_t> samples;
    } cases[] = {
        {"16", four_bytes, "000002", {static_cast<std::int16_t>(0x9080 - 0x8000), 0x30A0}},
        {"12", hex_record(0, 0, "\x80\x90\xA0\xFF"), "000002",
         {static_cast<std::int16_t>(0x8090 - 0x8000), 0x2000}},
        {"8", four_bytes, "000004", {0x0000, 0x1000, 0x2000, 0x3000}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        Files f{address_0 + c.record + end_record, script_line("000000", c.count, "a.wav")};
        ToolResult r = run_on(dir, f, c.bits);
        ASSERT_EQ(r.status, 0) << c.bits << r.out;
        EXPECT_EQ(dir.read("out/001_a.wav"), mono16(8000, c.samples)) << c.bits;
    }
}

TEST(Rom2wav, BrokenHexFilesAreRefusedNamingTheLine) {
    const std::string data = four_bytes;
    struct Case {
        const char* what;
        std::string hex;
        std::string message;  // after "入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)の", before " fname:o.hex line:N"
        unsigned line;
    } cases[] = {
        {"no start code", address_0 + data.substr(1) + end_record, "ﾚｺｰﾄﾞに不正な文字がある", 2},
        {"a letter beyond F", address_0 + ":04000000G0" + data.substr(11) + end_record,
         "ﾚｺｰﾄﾞに不正な文字がある", 2},
        {"a blank line", address_0 + "\r\n" + data + end_record, "ﾚｺｰﾄﾞに不正な文字がある", 2},
        {"a lone CR", address_0 + data.substr(0, 5) + "\r" + data.substr(5) + end_record,
         "ﾚｺｰﾄﾞに不正な文字がある", 2},
        {"a space at the end", address_0 + data.substr(0, data.size() - 2) + " \r\n" + end_record,
         "ﾚｺｰﾄﾞに不正な文字がある", 2},
        {"an odd number of digits", address_0 + data.substr(0, 5) + data.substr(6) + end_record,
         "ﾚｺｰﾄﾞ長が不正である", 2},
        {"fewer bytes than the count says", address_0 + ":0500000080909F\r\n" + end_record,
         "ﾚｺｰﾄﾞ長が不正である", 2},
        {"more bytes than the count says", address_0 + ":0100000080907F\r\n" + end_record,
         "ﾚｺｰﾄﾞ長が不正である", 2},
        {"too short for a record", address_0 + ":00000000\r\n" + end_record,
         "ﾚｺｰﾄﾞ長が不正である", 2},
        {"a line far too long", address_0 + ":" + std::string(700, '0') + "\r\n" + end_record,
         "ﾚｺｰﾄﾞ長が不正である", 2},
        {"an end record with data", address_0 + data + hex_record(1, 0, std::string(1, '\0')),
         "ﾚｺｰﾄﾞ長が不正である", 3},
        {"an address record of 4 bytes", hex_record(4, 0, std::string(4, '\0')) + data + end_record,
         "ﾚｺｰﾄﾞ長が不正である", 1},
        {"a wrong checksum", address_0 + ":04000000809" "0A0B0FF\r\n" + end_record,
         "ﾁｪｯｸｻﾑが一致しない", 2},
        {"a record type beyond 05", address_0 + data + hex_record(6, 0, "") + end_record,
         "ﾚｺｰﾄﾞﾀｲﾌﾟが規定外である", 3},
        {"no end record", address_0 + data, "ｴﾝﾄﾞﾚｺｰﾄﾞが無い", 3},
        {"an empty file", "", "ｴﾝﾄﾞﾚｺｰﾄﾞが無い", 1},
        {"a record after the end", address_0 + end_record + data, "ｴﾝﾄﾞﾚｺｰﾄﾞの後にﾚｺｰﾄﾞがある",
         3},
        {"a blank line after the end", address_0 + data + end_record + "\r\n",
         "ｴﾝﾄﾞﾚｺｰﾄﾞの後にﾚｺｰﾄﾞがある", 4},
        {"data beyond the largest image", ":020000040200F8\r\n" + data + end_record,
         "ｱﾄﾞﾚｽが0x2000000以上である", 2},
        {"data running past the largest image",
         hex_record(4, 0, "\x01\xFF") + hex_record(0, 0xFFFE, "\1\2\3") + end_record,
         "ｱﾄﾞﾚｽが0x2000000以上である", 2},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // The script is valid and asks for a single sample, so the fault reported can only be in
        // the HEX file.
        ToolResult r = run_on(dir, {c.hex, script_line("000000", "000001", "a.wav")}, "8");
        EXPECT_EQ(r.status, 1) << c.what;
        EXPECT_EQ(r.out, cp932("入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)の" + c.message + " fname:o.hex line:" +
                               std::to_string(c.line) + "\n"))
            << c.what;
        // Not even index.html may be left behind after a refused input.
        EXPECT_TRUE(names_in(dir / "out").empty()) << c.what;
    }
}

// ---- Scripts ----

// The whole script is read before any file is written, so a bad second line
// leaves the folder empty.
TEST(Rom2wav, BrokenScriptLinesAreRefusedNamingTheLine) {
    // One sample at address 0. At 8 bits it ends at 1 and at 16 bits at 2, and that is where the
    // second line's clip has to start.
    const std::string good = script_line("000000", "000001", "a.wav");
    const std::string line = "入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)の行の書式が不正である";
    const std::string layout = "入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)の波形ﾃﾞｰﾀの並びがHEXﾌｧｲﾙと合わない";
    const std::string odd = "入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のｻﾝﾌﾟﾙ数が12ﾋﾞｯﾄで奇数である";
    const std::string beyond = "入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)の波形ﾃﾞｰﾀがHEXﾌｧｲﾙの範囲外である";
    // The image has 4 bytes. At 16 bits, 0xffffffff samples take 0x1FFFFFFFE bytes; in 32 bits
    // that wraps to 0xFFFFFFFE, and adding address 2 gives 0, which would seem to fit. The case
    // demands a size computed without that wrap. The gap case has address 5, past the image as
    // well, but the wrong order is reported first.
    struct Case {
        const char* what;
        std::string second_line;
        const char* bits;
        std::string message;
    } cases[] = {
        {"one tab first", "\tvos_mac\t0x000000,0x000001,08000\t;b.wav\r\n", "8", line},
        {"another macro", "\t\tvos_mak\t0x000000,0x000001,08000\t;b.wav\r\n", "8", line},
        {"a space for the tab", "\t\tvos_mac 0x000000,0x000001,08000\t;b.wav\r\n", "8", line},
        {"upper-case digits", script_line("00000A", "000001", "b.wav"), "8", line},
        {"five address digits", script_line("00000", "000001", "b.wav"), "8", line},
        {"a zero beyond the width", script_line("0000000", "000001", "b.wav"), "8", line},
        {"nine count digits", script_line("000000", "100000000", "b.wav"), "8", line},
        {"no 0x", "\t\tvos_mac\t000000,0x000001,08000\t;b.wav\r\n", "8", line},
        {"a four-digit rate", "\t\tvos_mac\t0x000000,0x000001,8000\t;b.wav\r\n", "8", line},
        {"a rate below 1000", "\t\tvos_mac\t0x000000,0x000001,00999\t;b.wav\r\n", "8", line},
        {"a rate above 44100", "\t\tvos_mac\t0x000000,0x000001,44101\t;b.wav\r\n", "8", line},
        {"no comment", "\t\tvos_mac\t0x000000,0x000001,08000\r\n", "8", line},
        {"an empty path", script_line("000000", "000001", ""), "8", line},
        {"a path of 255 bytes", script_line("000000", "000001", std::string(255, 'p')), "8",
         line},
        {"a blank line", "\r\n", "8", line},
        {"a count past the image", script_line("000001", "000004", "b.wav"), "8", beyond},
        {"a gap before the clip", script_line("000005", "000000", "b.wav"), "8", layout},
        {"a clip over the one before", script_line("000000", "000001", "b.wav"), "8", layout},
        {"a count near 2^32", script_line("000002", "ffffffff", "b.wav"), "16", beyond},
        {"16 bits too many for the image", script_line("000002", "000002", "b.wav"), "16",
         beyond},
        {"an odd count at 12 bits", script_line("000003", "000001", "b.wav"), "12", odd},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // An odd count is refused at 12 bits, so the first line needs two samples there to be
        // valid itself. They take 3 bytes, which is why the odd case puts its second clip at
        // 000003. Wrapping "12" in a std::string compares the text and not the pointers.
        std::string first = c.bits == std::string("12") ? script_line("000000", "000002", "a.wav")
                                                        : good;
        ToolResult r = run_on(dir, {address_0 + four_bytes + end_record, first + c.second_line},
                              c.bits);
        EXPECT_EQ(r.status, 1) << c.what;
        EXPECT_EQ(r.out, cp932(c.message + " fname:s.txt line:2\n")) << c.what;
        EXPECT_TRUE(names_in(dir / "out").empty()) << c.what;
    }
}

// The empty clip takes no bytes, so the third one starts at the same address 2 and ends at 4, the
// size of the image. The last line also has no line end, and its rate of 44100 is the highest
// accepted.
TEST(Rom2wav, AClipThatEndsExactlyAtTheImageEndAndEmptyClipsAreWritten) {
    TempDir dir;
    std::string script = script_line("000000", "000002", "a.wav") +
                         script_line("000002", "000000", "b.wav") + "\t\tvos_mac\t0x000002,0x000002,44100\t;c.wav";
    ToolResult r = run_on(dir, {address_0 + four_bytes + end_record, script}, "8");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(dir.read("out/002_b.wav"), mono16(8000, {}));
    EXPECT_EQ(dir.read("out/003_c.wav"), mono16(44100, {0x2000, 0x3000}));
}

TEST(Rom2wav, AnEmptyScriptWritesOnlyThePage) {
    TempDir dir;
    // The image and the script are both empty, which is no error: the totals are zero and the page
    // is still written.
    ToolResult r = run_on(dir, {end_record, ""}, "16");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, said("msg_rom_done", 0u, 0ULL, 0ULL, 0u));
    EXPECT_EQ(names_in(dir / "out"), std::set<std::string>{"index.html"});
}

// ---- Names from the script's comments ----

TEST(Rom2wav, CommentPathsBecomePlainNamesInsideTheFolder) {
    // The name is a three-digit clip number, an underscore and what follows the last slash or
    // backslash, with unwanted bytes turned into '_'. The ending .wav is added unless it is there
    // in either case. So ".." becomes "..", then ".wav", and a path ending in a slash leaves only
    // the number and the ending. In the last case one CR belongs to the line end and the other to
    // the name, which therefore no longer ends in .wav.
    const std::vector<std::pair<std::string, std::string>> paths = {
        {"../../etc/passwd", "001_passwd.wav"},
        {"C:\\x\\y.wav", "002_y.wav"},
        {"..", "003_...wav"},
        {"sub/", "004_.wav"},
        {"a b*?:\"<>|.WAV", "005_a_b_______.WAV"},
        {"\x83\x65\x83\x58\x83\x67.wav", "006_\x83\x65\x83\x58\x83\x67.wav"},  // テスト in code page 932
        {"..\\..\\win.ini", "007_win.ini.wav"},
        {"/abs/./.", "008_..wav"},
        {"x.wav\r", "009_x.wav_.wav"},
    };
    TempDir dir;
    std::string script, image;
    for (const auto& p : paths) {
        // Six digits and the terminating zero take 7 of the 8 bytes. The image grows by 2 bytes
        // per clip, so its size before the addition is the address of the next clip, without gap
        // or overlap.
        char address[8];
        std::snprintf(address, sizeof address, "%06zx", image.size());
        script += script_line(address, "000001", p.first);
        image += "\x80\x90";
    }
    ToolResult r = run_on(dir, {address_0 + hex_record(0, 0, image) + end_record, script}, "16");
    ASSERT_EQ(r.status, 0) << r.out;
    std::set<std::string> expect;
    for (const auto& p : paths) expect.insert(tool_file_name(p.second));
    expect.insert("index.html");
    EXPECT_EQ(names_in(dir / "out"), expect);
    // The folder above must hold nothing new, which shows that no path with ".." wrote outside
    // out.
    EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"o.hex", "s.txt", "out"}));
    for (const auto& p : paths) {
        EXPECT_EQ(dir.read("out/" + tool_file_name(p.second)), mono16(8000, {0x1080})) << p.first;
    }
}

// A character a file manager shows as nothing, or that turns the text around
// (U+202E would make 004_<U+202E>gnp.wav read as 004_vaw.png), becomes '_' in
// the file's name, as an unwanted byte does; the console names the file
// written, and the page shows the listed name with the character by its code
// point.
TEST(Rom2wav, AHiddenCharacterInANameIsNoHiddenCharacterInItsFile) {
    // The three plain clips come first so that the turned-around name gets number 004. One hidden
    // character becomes one '_', however many bytes it takes in UTF-8: U+202E has three. On the
    // page its code point stands in angle brackets, escaped as HTML, and a <wbr> follows the dot.
    struct Clip {
        std::string listed, file, on_page;
    } clips[] = {
        {"a.wav", "001_a.wav", "a.<wbr>wav"},
        {"b.wav", "002_b.wav", "b.<wbr>wav"},
        {"c.wav", "003_c.wav", "c.<wbr>wav"},
        {"\u202Egnp.wav", "004__gnp.wav", "&lt;U+202E&gt;gnp.<wbr>wav"},
        {"bom\uFEFF.wav", "005_bom_.wav", "bom&lt;U+FEFF&gt;.<wbr>wav"},
        {"j\u2060\u00AD\U000E0041.wav", "006_j___.wav", "j&lt;U+2060&gt;&lt;U+00AD&gt;&lt;U+E0041&gt;.<wbr>wav"},
    };
    TempDir dir;
    std::string script, image;
    for (const Clip& c : clips) {
        char address[8];
        std::snprintf(address, sizeof address, "%06zx", image.size());
        script += script_line(address, "000001", c.listed);
        image += "\x80\x90";
    }
    ToolResult r = run_on(dir, {address_0 + hex_record(0, 0, image) + end_record, script}, "16");
    ASSERT_EQ(r.status, 0) << r.out;
    std::set<std::string> expect{"index.html"};
    for (const Clip& c : clips) expect.insert(c.file);
    EXPECT_EQ(names_in(dir / "out"), expect);
    std::string page = dir.read("out/index.html");
    for (const Clip& c : clips) {
        // The CRLF right after the name makes sure that the console's name ends there.
        EXPECT_NE(r.out.find(" fname:out/" + c.file + "\r\n"), std::string::npos) << c.file << "\n" << r.out;
        EXPECT_NE(page.find("src=\"" + c.file + "\""), std::string::npos) << c.file;
        EXPECT_NE(page.find(c.on_page), std::string::npos) << c.on_page;
    }
    // Finding the replaced names above does not rule out that the raw character is also printed
    // somewhere else, so both outputs are searched for it.
    for (const std::string hidden : {"\u202E", "\uFEFF", "\u2060", "\u00AD", "\U000E0041"}) {
        EXPECT_EQ(r.out.find(hidden), std::string::npos) << "a raw hidden character reached the console";
        EXPECT_EQ(page.find(hidden), std::string::npos) << "a raw hidden character reached the page";
    }
}

// Byte 0xAD is a soft hyphen, hidden, in Windows's code page 1252, where the
// Windows build reads the name: it becomes '_' there. Linux keeps the name's
// bytes, where it is the half-width katakana ｭ of code page 932.
TEST(Rom2wav, ASoftHyphenOfTheAnsiCodePageIsNoHiddenCharacterInItsFile) {
    TempDir dir;
    ToolResult r = run_on(dir, {address_0 + hex_record(0, 0, "\x80\x90") + end_record,
                                script_line("000000", "000001", "k\xADl.wav")},
                          "16");
    ASSERT_EQ(r.status, 0) << r.out;
    // The expected name depends on the platform the tool was built for, since the same byte is
    // read in a different code page on each.
    std::string file = wav2rom_on_windows() ? "001_k_l.wav" : "001_k\xADl.wav";
    EXPECT_EQ(names_in(dir / "out"), (std::set<std::string>{file, "index.html"}));
}

TEST(Rom2wav, AnExistingFileIsReplaced) {
    TempDir dir;
    std::filesystem::create_directory(dir / "out");
    // The old file is much longer than the new one of 44 + 4 bytes, so writing over it without
    // truncating would leave a tail of x that the comparison finds.
    dir.write("out/001_a.wav", std::string(1000, 'x'));
    ToolResult r = run_on(dir, {address_0 + four_bytes + end_record,
                                script_line("000000", "000002", "a.wav")},
                          "16");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(dir.read("out/001_a.wav"), mono16(8000, {0x1080, 0x30A0}));
}

}  // namespace
