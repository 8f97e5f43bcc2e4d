// Hostile surroundings and hostile input: outputs that cannot be written,
// directories where files belong, files cut short. Each ends with one of the
// converter's messages and status 1, never a crash, a hang or a status 0.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>

#include "convert_run.hpp"
#include "real_tools.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"

namespace {

std::string ramp8(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += static_cast<char>(i * 7);
    return s;
}

void write_clip(const TempDir& dir, const std::string& name, std::size_t samples) {
    Wav wav;
    wav.bits = 8;
    wav.data = ramp8(samples);
    dir.write(name, wav_bytes(wav));
}

ToolResult run_files(const TempDir& dir, const std::string& hex, const std::string& script,
                     const std::string& list, int limit_seconds = 60) {
    return run_wav2rom({hex, script, list, "8000", "8"}, dir.path(), limit_seconds);
}

// /dev/full takes any open and fails every write that reaches it: a small
// HEX file or script stays in the stream's buffer until the close, a large
// one fails in the middle of its writes.
struct FullDevice {
    const char* name;
    bool hex_on_full;           // else the script is on /dev/full
    std::size_t clips;          // copies of one 8-bit clip in the list
    std::size_t samples;        // the clip's length
    bool at_close;              // the failure waits for the close
    const char* message;        // UTF-8
};

void PrintTo(const FullDevice& row, std::ostream* os) { *os << row.name; }

class FaultFullDevice : public testing::TestWithParam<FullDevice> {};

TEST_P(FaultFullDevice, ReportsTheFailedWriteOrCloseWithStatusOne) {
    const FullDevice& row = GetParam();
    struct stat st;
    ASSERT_EQ(stat("/dev/full", &st), 0) << "this system has no /dev/full";
    TempDir dir;
    write_clip(dir, "clip.wav", row.samples);
    std::string list;
    for (std::size_t k = 0; k < row.clips; ++k) list += "clip.wav\n";
    dir.write("list.txt", list);
    ToolResult r = row.hex_on_full ? run_files(dir, "/dev/full", "s.txt", "list.txt")
                                   : run_files(dir, "o.hex", "/dev/full", "list.txt");
    EXPECT_EQ(r.status, 1);
    std::string message = cp932(row.message);
    ASSERT_GE(r.out.size(), message.size()) << r.out;
    EXPECT_EQ(r.out.substr(r.out.size() - message.size()), message);
    // Before the message only the script lines of the clips taken, in order.
    std::string lines;
    std::size_t shown = 0;
    while (lines.size() + message.size() < r.out.size() && shown < row.clips) {
        lines += script_line(static_cast<std::uint32_t>(shown * row.samples),
                             static_cast<std::uint32_t>(row.samples), 8000, "clip.wav");
        ++shown;
    }
    EXPECT_EQ(r.out, lines + message);
    // A failure in the write stops the run at the line that did not fit.
    if (!row.hex_on_full && !row.at_close) {
        EXPECT_LT(shown, row.clips);
    }
}

INSTANTIATE_TEST_SUITE_P(
    DevFull, FaultFullDevice,
    testing::Values(
        FullDevice{"HexEmptyImageFailsAtClose", true, 0, 0, true,
                   "出力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のclose()ｴﾗｰ fname:/dev/full errno:28\n"},
        FullDevice{"HexOfManyRecordsFailsInTheWrite", true, 1, 20000, false,
                   "出力(txt)ﾌｧｲﾙのfprintf()ｴﾗｰ fname:/dev/full errno:28\n"},
        FullDevice{"ScriptOfOneLineFailsAtClose", false, 1, 100, true,
                   "出力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のclose()ｴﾗｰ fname:/dev/full errno:28\n"},
        FullDevice{"ScriptOfManyLinesFailsInTheWrite", false, 400, 10, false,
                   "出力ﾌｧｲﾙ(vosmacｽｸﾘﾌﾟﾄ)のfprintf()ｴﾗｰ fname:/dev/full errno:28\n"}),
    [](const testing::TestParamInfo<FullDevice>& info) { return std::string(info.param.name); });

// A directory opens for reading on Linux; its first read fails with EISDIR.
TEST(Fault, DirectoryAsTheListFailsItsFirstRead) {
    TempDir dir;
    ASSERT_EQ(mkdir((dir / "d").c_str(), 0700), 0);
    ToolResult r = run_files(dir, "o.hex", "s.txt", "d");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, cp932("入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のfgets()ｴﾗｰ fname:d errno:21\n"));
    EXPECT_EQ(dir.read("o.hex"), "");
    EXPECT_EQ(dir.read("s.txt"), "");
}

TEST(Fault, DirectoryAsAListedWavFailsItsFirstRead) {
    TempDir dir;
    ASSERT_EQ(mkdir((dir / "d").c_str(), 0700), 0);
    write_clip(dir, "clip.wav", 40);
    dir.write("list.txt", "clip.wav\nd\n");
    ToolResult r = run_files(dir, "o.hex", "s.txt", "list.txt");
    EXPECT_EQ(r.status, 1);
    std::string line = script_line(0, 40, 8000, "clip.wav");
    EXPECT_EQ(r.out, line + cp932("入力(WAV)ﾌｧｲﾙのfread()ｴﾗｰ fname:d errno:21\n"));
    EXPECT_EQ(dir.read("s.txt"), line);
    EXPECT_EQ(dir.read("o.hex"), "");
}

TEST(Fault, SameFileListedTwiceIsStoredTwice) {
    REQUIRE_TOOL("objcopy");
    REQUIRE_TOOL("srec_cat");
    TempDir dir;
    // Every byte value: the clip is stored unchanged.
    Wav wav;
    wav.bits = 8;
    for (int i = 0; i < 256; ++i) wav.data += static_cast<char>(255 - i);
    wav.data += "\x10\x20\x30";
    dir.write("clip.wav", wav_bytes(wav));
    dir.write("list.txt", "clip.wav\nclip.wav\n");
    ToolResult r = run_files(dir, "o.hex", "s.txt", "list.txt");
    EXPECT_EQ(r.status, 0);
    std::string lines = script_line(0, 259, 8000, "clip.wav") + script_line(259, 259, 8000, "clip.wav");
    EXPECT_EQ(r.out, lines + cp932("HEXﾌｧｲﾙに518ﾊﾞｲﾄ出力しました\n"));
    EXPECT_EQ(hex_read_back(dir, "o.hex"), wav.data + wav.data + std::string(10, '\xFF'));
}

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

std::string wav_message(const std::string& what) {
    return cp932("入力ﾌｧｲﾙ(WAV)の" + what + " fname:cut.wav\n");
}

std::string expected_for_cut(std::size_t cut) {
    if (cut < 4) return wav_message("RIFFﾍｯﾀﾞｴﾗｰ");
    if (cut < 12) return wav_message("WAVEﾍｯﾀﾞｴﾗｰ");
    if (cut < 16) return wav_message("ﾁｬﾝｸ識別子が規定外である");
    if (cut < 20) return wav_message("fmtﾁｬﾝｸﾊﾞｲﾄ数が18(ﾘﾆｱPCM)でない");
    // The size 16 still stands where the format tag should be.
    if (cut == 20) return wav_message("ﾌｫｰﾏｯﾄIDが1(ﾘﾆｱPCM)でない");
    // Any part of the fields after the tag leaves a bit count that is no 8 or 16,
    // until the first byte of the bits field itself (16, with the alignment's 0 above it).
    if (cut < 35) return wav_message("ｻﾝﾌﾟﾙ当たりﾋﾞｯﾄ数が8(ﾋﾞｯﾄ)または16(ﾋﾞｯﾄ)でない");
    // The name "LIST" read again as the size skips 1.4 GB twice, past 2^31 - 1.
    if (cut == 40) return cp932("入力ﾌｧｲﾙ(WAV)のfseek()ｴﾗｰ fname:cut.wav errno:22\n");
    if (cut < 52) return wav_message("ﾁｬﾝｸ識別子が規定外である");
    // A part of the data size over "data": some 1.6 GB, far beyond the capacity.
    std::string size_bytes = le32(200).substr(0, cut - 52) + std::string("data").substr(cut - 52);
    std::uint32_t size = 0;
    for (int k = 3; k >= 0; --k) size = size << 8 | static_cast<std::uint8_t>(size_bytes[k]);
    return script_line(0, size / 2, 8000, "cut.wav") + cp932("合計ﾊﾞｲﾄ数が0x1000000を超えた\n");
}

TEST(Fault, WavCutAtEveryByteOfItsHeaderEndsWithTheMessageOfWhatIsLeft) {
    std::string wav = cut_header_wav();
    ASSERT_EQ(wav.substr(48, 4), "data");
    TempDir dir;
    dir.write("list.txt", "cut.wav\n");
    for (std::size_t cut = 0; cut < 56; ++cut) {
        SCOPED_TRACE("cut after " + std::to_string(cut) + " bytes");
        dir.write("cut.wav", wav.substr(0, cut));
        ToolResult r = run_files(dir, "o.hex", "s.txt", "list.txt", 20);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, expected_for_cut(cut));
        EXPECT_EQ(r.err, "");
    }
}

// The same for a file ffmpeg wrote, whose LIST chunk comes from the tool:
// whatever the cut, one message of the converter's and status 1.
TEST(Fault, FfmpegWavCutAtEveryByteOfItsHeaderEndsWithAMessage) {
    REQUIRE_TOOL("ffmpeg");
    TempDir dir;
    ToolResult made = run_limited({"ffmpeg", "-v", "error", "-nostdin", "-f", "lavfi", "-i",
                                   "sine=frequency=440:sample_rate=8000:duration=0.01",
                                   "-c:a", "pcm_s16le", "ff.wav"},
                                  dir.path());
    ASSERT_EQ(made.status, 0) << made.err;
    std::string wav = dir.read("ff.wav");
    std::size_t header = wav.find("data");
    ASSERT_NE(header, std::string::npos);
    header += 8;
    ASSERT_NE(wav.substr(0, header).find("LIST"), std::string::npos);
    std::set<std::string> messages;
    for (const char* what : {"RIFFﾍｯﾀﾞｴﾗｰ", "WAVEﾍｯﾀﾞｴﾗｰ", "ﾁｬﾝｸ識別子が規定外である",
                             "fmtﾁｬﾝｸﾊﾞｲﾄ数が18(ﾘﾆｱPCM)でない", "ﾌｫｰﾏｯﾄIDが1(ﾘﾆｱPCM)でない",
                             "ﾁｬﾝﾈﾙ数が1(ﾓﾉﾗﾙ)か2(ｽﾃﾚｵ)でない", "ｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄが0である",
                             "ｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄが100kを超えている",
                             "ｻﾝﾌﾟﾙ当たりﾋﾞｯﾄ数が8(ﾋﾞｯﾄ)または16(ﾋﾞｯﾄ)でない",
                             "ｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄが変換後のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ指定値より小さい"}) {
        messages.insert(cp932("入力ﾌｧｲﾙ(WAV)の" + std::string(what) + " fname:ff.wav\n"));
    }
    messages.insert(cp932("入力ﾌｧｲﾙ(WAV)のfseek()ｴﾗｰ fname:ff.wav errno:22\n"));
    const std::string capacity = cp932("合計ﾊﾞｲﾄ数が0x1000000を超えた\n");
    dir.write("list.txt", "ff.wav\n");
    for (std::size_t cut = 0; cut < header; ++cut) {
        SCOPED_TRACE("cut after " + std::to_string(cut) + " bytes");
        dir.write("ff.wav", wav.substr(0, cut));
        ToolResult r = run_files(dir, "o.hex", "s.txt", "list.txt", 20);
        EXPECT_EQ(r.status, 1);
        std::vector<std::string> lines = lines_of(r.out);
        ASSERT_FALSE(lines.empty());
        if (lines.size() == 2) {
            EXPECT_EQ(lines[0].rfind("\t\tvos_mac\t0x000000,0x", 0), 0u) << lines[0];
            EXPECT_EQ(lines[1], capacity);
        } else {
            EXPECT_EQ(lines.size(), 1u);
            EXPECT_EQ(messages.count(lines[0]), 1u) << lines[0];
        }
    }
}

// 108 bytes declaring a data chunk of 0xFFFFFFFF bytes at 100 kHz stereo,
// converted to 1000 samples per second: 200 samples to a group and ten
// million groups, nearly all of them past the end of the file. The run
// converts them all as missing samples and must finish well within the limit
// (it used to read on past the end for every sample: 98 s).
TEST(Fault, ShortFileDeclaringNearlyFourGibFinishes) {
    TempDir dir;
    Wav wav;
    wav.channels = 2;
    wav.rate = 100000;
    wav.data = std::string(64, '\0');
    wav.data_size = 0xFFFFFFFF;
    dir.write("long.wav", wav_bytes(wav));
    dir.write("list.txt", "long.wav\n");
    ToolResult r = run_wav2rom({"o.hex", "s.txt", "list.txt", "1000", "8"}, dir.path(), 60);
    ASSERT_NE(r.status, status_timed_out) << "no end within 60 s";
    EXPECT_EQ(r.status, 0);
    // 0xFFFFFFFF / 2 bytes / 200 = 10737418 samples, all at the middle of the
    // scale: a flat clip, stored as 0.
    const std::uint32_t count = 10737418;
    EXPECT_EQ(r.out, script_line(0, count, 1000, "long.wav") +
                         cp932("HEXﾌｧｲﾙに10737418ﾊﾞｲﾄ出力しました\n"));
    std::string hex = dir.read("o.hex");
    std::size_t records = (count + 15) / 16, segments = (count + 65535) / 65536;
    EXPECT_EQ(hex.size(), records * 45 + segments * 17 + 13);
    EXPECT_EQ(hex.substr(17, 45), ":10000000" + std::string(32, '0') + "F0\r\n");
}

}  // namespace
