// The converter's doors, called in-process as another tool calls them:
// judge_clip() on a stream the tool opened, read_settings(), and the list's
// rules. Each must say what a run of wav2rom does, and nothing of the
// converter's state is touched from here.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "../doors/judge_clip.hpp"
#include "../doors/list_reader.hpp"
#include "../doors/settings.hpp"
#include "../image/list_rules.hpp"
#include "../shell/clip_failures.hpp"
#include "../shell/failure.hpp"
#include "convert_run.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"
#include "wording.hpp"

using namespace rules;

namespace {

using namespace doors;

// The verdict on these bytes, written to a file and opened here, as another
// tool opens the file; the stream is closed as wav2rom closes it.
ClipVerdict judged(const TempDir& dir, const std::string& bytes, std::uint32_t address,
                   std::uint32_t rate, std::uint16_t bits) {
    dir.write("clip.wav", bytes);
    std::FILE* fp = std::fopen((dir / "clip.wav").c_str(), "rb");
    EXPECT_NE(fp, nullptr);
    if (!fp) return {};
    ClipVerdict v = judge_clip(fp, "clip.wav", address, rate, bits);
    end_clip(fp, v);
    return v;
}

Wav wav_of(std::uint32_t rate, const std::vector<std::int16_t>& samples) {
    Wav wav;
    wav.rate = rate;
    wav.data = pcm16(samples);
    return wav;
}

// Every field of the verdict on a clip wav2rom converts, against wav2rom's own
// run of the same file at the same width.
TEST(ConverterDoors, AVerdictHoldsWhatWav2romWritesAndReads) {
    TempDir dir;
    ClipVerdict v = judged(dir, mono16(16000, {-30000, -29000, 100, 300, 20000, 21000, 5, 7, 9}),
                           0x30, 8000, 12);
    EXPECT_EQ(v.message, "");
    EXPECT_TRUE(v.header_passed);
    EXPECT_TRUE(v.level_known);
    EXPECT_FALSE(v.capacity_refused);
    EXPECT_EQ(v.line, script_line(0x30, 4, 8000, "clip.wav"));
    EXPECT_EQ(v.rate, 16000u);
    EXPECT_EQ(v.channels, 1u);
    EXPECT_EQ(v.bits, 16u);
    EXPECT_EQ(v.data_size, 18u);
    EXPECT_EQ(v.matome, 2u);
    EXPECT_EQ(v.samples, 4u);
    EXPECT_EQ(std::vector<std::uint32_t>(v.samples_at, v.samples_at + image_width_count),
              (std::vector<std::uint32_t>{4, 4, 4}));
    // Truncated averages of the pairs, as offset binary: (-30000 + -29000) / 2 + 0x8000 ...
    EXPECT_EQ(v.min, 0x8000 - 29500);
    EXPECT_EQ(v.max, 0x8000 + 20500);
    // wav2rom itself at address 0, where the line differs only in its address.
    dir.write("list.txt", "clip.wav\n");
    ToolResult r = run_wav2rom({"o.hex", "s.txt", "list.txt", "8000", "12"}, dir.path());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(dir.read("s.txt"), script_line(0, v.samples, 8000, "clip.wav"));
}

// The walk alone: the fmt chunk and where the samples start, or the refusal.
TEST(ConverterDoors, AHeaderIsJudgedAlone) {
    TempDir dir;
    Wav wav = wav_of(16000, {1, 2, 3, 4, 5});
    wav.before_data = chunk("LIST", "abcd");
    dir.write("clip.wav", wav_bytes(wav));
    std::FILE* fp = std::fopen((dir / "clip.wav").c_str(), "rb");
    ASSERT_NE(fp, nullptr);
    ClipVerdict v = judge_header(fp, "clip.wav", 8000);
    std::fclose(fp);
    EXPECT_EQ(v.message, "");
    EXPECT_TRUE(v.header_passed);
    EXPECT_EQ(v.rate, 16000u);
    EXPECT_EQ(v.channels, 1u);
    EXPECT_EQ(v.bits, 16u);
    EXPECT_EQ(v.data_size, 10u);
    EXPECT_EQ(v.data_offset, 44 + 12);
    EXPECT_FALSE(v.level_known);
    fp = std::fopen((dir / "clip.wav").c_str(), "rb");
    ASSERT_NE(fp, nullptr);
    v = judge_header(fp, "clip.wav", 22050);
    std::fclose(fp);
    EXPECT_EQ(v.message, said("msg_rate_low", "clip.wav"));
}

// An odd count at 12 bits, kept at 8 and 16: the counts at every width at once.
TEST(ConverterDoors, CountsAtEveryWidth) {
    TempDir dir;
    Wav wav = wav_of(16000, std::vector<std::int16_t>(504, 100));
    ClipVerdict v = judged(dir, wav_bytes(wav), 0, 8000, 16);
    EXPECT_EQ(std::vector<std::uint32_t>(v.samples_at, v.samples_at + image_width_count),
              (std::vector<std::uint32_t>{252, 252, 252}));
    wav.data = pcm16(std::vector<std::int16_t>(502, 100));
    v = judged(dir, wav_bytes(wav), 0, 8000, 12);
    EXPECT_EQ(v.samples, 250u);
    EXPECT_EQ(std::vector<std::uint32_t>(v.samples_at, v.samples_at + image_width_count),
              (std::vector<std::uint32_t>{251, 250, 251}));
}

TEST(ConverterDoors, RefusalsAreTheMessagesTheConsoleWouldShow) {
    TempDir dir;
    Wav three = wav_of(8000, {1, 2, 3, 4, 5, 6});
    three.channels = 3;
    ClipVerdict v = judged(dir, wav_bytes(three), 0, 8000, 8);
    EXPECT_EQ(v.message, said("msg_channels", "clip.wav"));
    EXPECT_FALSE(v.header_passed);
    EXPECT_EQ(v.line, "");
    // The walk stopped in the fmt chunk: after its channel count.
    EXPECT_EQ(v.stopped_at, 12 + 8 + 4);

    v = judged(dir, mono16(4000, {1, 2}), 0, 8000, 8);
    EXPECT_EQ(v.message, said("msg_rate_low", "clip.wav"));
}

// The line comes before the capacity check, and the check counts from the address given.
TEST(ConverterDoors, TheCapacityCheckFollowsTheLine) {
    TempDir dir;
    std::string bytes = mono16(8000, std::vector<std::int16_t>(16, 7));
    ClipVerdict v = judged(dir, bytes, 0x1000000 - 16, 8000, 16);
    EXPECT_EQ(v.message, "");
    v = judged(dir, bytes, 0x1000000 - 15, 8000, 16);
    EXPECT_TRUE(v.capacity_refused);
    EXPECT_TRUE(v.header_passed);
    EXPECT_FALSE(v.level_known);
    EXPECT_EQ(v.line, script_line(0x1000000 - 15, 16, 8000, "clip.wav"));
    EXPECT_EQ(v.message, said("msg_capacity"));
}

// A refusal leaves nothing behind that lets the next clip pass or fail.
TEST(ConverterDoors, VerdictsFollowEachOtherUnchanged) {
    TempDir dir;
    std::string cut = mono16(8000, {1, 2, 3, 4}).substr(0, 30);
    std::string good = mono16(16000, std::vector<std::int16_t>(100, 5));
    for (int round = 0; round < 3; ++round) {
        EXPECT_NE(judged(dir, cut, 0, 8000, 8).message, "");
        ClipVerdict v = judged(dir, good, 0, 8000, 8);
        EXPECT_EQ(v.message, "");
        EXPECT_EQ(v.matome, 2u);
        EXPECT_EQ(v.samples, 50u);
    }
}

// As wav2rom reads P4 and P5, refusals in its words.
TEST(ConverterDoors, SettingsAreReadAsWav2romReadsThem) {
    Settings s = read_settings(" 8000x", "65544");
    EXPECT_EQ(s.rate, 8000u);
    EXPECT_EQ(s.bits, 8u);
    std::string message;
    try {
        shell::ClipFailures guard;
        read_settings("-1", "8");
    } catch (const shell::Failure& f) {
        message = f.message;
    }
    EXPECT_EQ(message, cp932(parameter_refusal("msg_rate_range", 4, "4294967295")));
}

struct CallersFailure {
    std::string message;
};

[[noreturn]] void callers_handler(const char* message) { throw CallersFailure{message}; }

// A door leaves the caller's failure path as it found it: after a refused
// clip and after one that passes (its close judged too), a later failure goes
// to the caller's own handler, never to printing and exiting.
TEST(ConverterDoors, EachDoorLeavesTheCallersFailureHandler) {
    TempDir dir;
    std::string cut = mono16(8000, {1, 2, 3, 4}).substr(0, 30);
    std::string good = mono16(16000, std::vector<std::int16_t>(100, 5));
    shell::set_failure_handler(callers_handler);
    for (const std::string& clip : {cut, good}) {
        judged(dir, clip, 0, 8000, 8);
        std::string message;
        try {
            shell::fail("after\n");
        } catch (const CallersFailure& f) {
            message = f.message;
        }
        EXPECT_EQ(message, "after\n");
    }
    shell::set_failure_handler(nullptr);
}

std::FILE* list_fp;
bool read_from_list(ListPiece& piece) { return doors::read_list_piece({list_fp, "list.txt", "%s %d"}, piece); }

// The list's names as the converter reads them, through the door any tool
// reads a list by: blank lines skipped, the '/' line the end.
TEST(ConverterDoors, ListYieldsTheConvertersNames) {
    TempDir dir;
    dir.write("list.txt", "\r\na.wav\r\n\nb c.wav\nd\r.wav\r\n/end\nnever.wav\n");
    list_fp = std::fopen((dir / "list.txt").c_str(), "rb");
    ASSERT_NE(list_fp, nullptr);
    std::vector<std::string> names;
    char name[max_wav_name + 1];
    while (next_list_name(read_from_list, name)) names.push_back(name);
    std::fclose(list_fp);
    EXPECT_EQ(names, (std::vector<std::string>{"a.wav", "b c.wav", "d\r.wav"}));
}

// The door's pieces of a stream, each line end told, and a read that fails
// ending the run with the tool's message, the list's name and errno.
TEST(ConverterDoors, TheListReaderReadsAnyStreamAsTheConverterReadsItsList) {
    TempDir dir;
    dir.write("list.txt", "a.wav\r\n\n" + std::string(300, 'x') + "\nb\r");
    list_fp = std::fopen((dir / "list.txt").c_str(), "rb");
    ASSERT_NE(list_fp, nullptr);
    struct Piece {
        std::string text;
        bool line_end, cr_lf;
        bool operator==(const Piece& o) const { return text == o.text && line_end == o.line_end && cr_lf == o.cr_lf; }
    };
    std::vector<Piece> pieces;
    ListPiece piece;
    while (read_from_list(piece)) pieces.push_back({piece.text, piece.line_end, piece.cr_lf});
    std::fclose(list_fp);
    EXPECT_TRUE(pieces == (std::vector<Piece>{{"a.wav", true, true}, {"", true, false},
                                              {std::string(254, 'x'), false, false},
                                              {std::string(46, 'x'), true, false}, {"b\r", false, false}}));
    list_fp = std::fopen((dir / "list.txt").c_str(), "wb");  // open, but not for reading
    ASSERT_NE(list_fp, nullptr);
    std::string message;
    try {
        shell::ClipFailures guard;
        read_from_list(piece);
    } catch (const shell::Failure& f) {
        message = f.message;
    }
    std::fclose(list_fp);
    EXPECT_EQ(message, "list.txt " + std::to_string(EBADF));
}

}  // namespace
