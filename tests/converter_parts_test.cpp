// The converter's rules called in-process, as another tool calls them: the
// header walk on a stream the tool opened, with its refusals turned into values, the list, the script line
// and the capacity. Each must give what a run of wav2rom gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "../convert/groups.hpp"
#include "../run/list_reader.hpp"
#include "../run/state.hpp"
#include "../text/report.hpp"
#include "../wav/wav_reader.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"

namespace {

struct Refusal {
    std::string message;
};

[[noreturn]] void throw_refusal(const char* message) { throw Refusal{message}; }

// Installs the throwing handler for one test, and the default again after it.
class ConverterParts : public ::testing::Test {
protected:
    void SetUp() override {
        set_failure_handler(throw_refusal);
        cnv_rate = 8000;
        cnv_bits = 8;
    }
    void TearDown() override { set_failure_handler(nullptr); }

    // The header walk on these bytes, in a file opened here and handed to the
    // reader as another tool hands it: the refusal's message, or "" when it passes.
    std::string check(const std::string& bytes) {
        dir.write("clip.wav", bytes);
        name_clip(dir / "clip.wav");
        std::FILE* fp = std::fopen(w_fname, "rb");
        EXPECT_NE(fp, nullptr);
        if (!fp) return "not opened";
        take_wav(fp);
        std::string message;
        try {
            walk_chunks();
        } catch (const Refusal& refusal) {
            message = refusal.message;
        }
        EXPECT_EQ(w_fp, fp) << "the walk left the stream it was given";
        std::fclose(fp);
        return message;
    }

    void name_clip(const std::string& path) {
        path.copy(w_fname, sizeof w_fname - 1);
        w_fname[std::min(path.size(), sizeof w_fname - 1)] = '\0';
    }

    TempDir dir;
};

Wav mono16(std::uint32_t rate, std::size_t samples) {
    Wav wav;
    wav.rate = rate;
    wav.data = std::string(2 * samples, '\x11');
    return wav;
}

TEST_F(ConverterParts, RefusalIsTheMessageTheConsoleWouldShow) {
    Wav wav = mono16(8000, 4);
    wav.channels = 3;
    std::string path = dir / "clip.wav";
    EXPECT_EQ(check(wav_bytes(wav)), cp932("入力ﾌｧｲﾙ(WAV)のﾁｬﾝﾈﾙ数が1(ﾓﾉﾗﾙ)か2(ｽﾃﾚｵ)でない fname:") + path + "\r\n");
}

TEST_F(ConverterParts, FileThatCannotOpenIsARefusalWithItsErrno) {
    std::string path = dir / "missing.wav";
    name_clip(path);
    std::string message;
    try {
        open_wav();
    } catch (const Refusal& refusal) {
        message = refusal.message;
    }
    EXPECT_EQ(message, cp932("入力ﾌｧｲﾙ(WAV)のfopen()ｴﾗｰ fname:") + path + " errno:" +
                                    std::to_string(ENOENT) + "\r\n");
}

// A refusal leaves nothing behind that lets the next file pass or fail.
TEST_F(ConverterParts, RefusalsAndPassesFollowEachOther) {
    Wav cut = mono16(8000, 4);
    std::string cut_file = wav_bytes(cut).substr(0, 30);
    for (int round = 0; round < 3; ++round) {
        EXPECT_NE(check(cut_file), "");
        EXPECT_EQ(check(wav_bytes(mono16(16000, 100))), "");
        count_groups();
        EXPECT_EQ(matome, 2u);
        EXPECT_EQ(data_n, 50u);
    }
}

struct Counted {
    std::string name;
    Wav wav;
    std::uint32_t rate;
    std::uint16_t bits;
    std::uint16_t matome;
    std::uint32_t count;
};

void PrintTo(const Counted& row, std::ostream* os) { *os << row.name; }

class ConverterPartsCounts : public ConverterParts, public ::testing::WithParamInterface<Counted> {};

// The counts the script line shows (WavAccepted runs the same cases end to end).
TEST_P(ConverterPartsCounts, AreTheConvertersCounts) {
    const Counted& row = GetParam();
    cnv_rate = row.rate;
    cnv_bits = row.bits;
    ASSERT_EQ(check(wav_bytes(row.wav)), "");
    count_groups();
    EXPECT_EQ(matome, row.matome);
    EXPECT_EQ(data_n, row.count);
    EXPECT_EQ(data_pos, 44);
}

Wav stereo(std::uint32_t rate, std::size_t bytes, std::uint16_t bits) {
    Wav wav;
    wav.rate = rate;
    wav.channels = 2;
    wav.bits = bits;
    wav.data = std::string(bytes, '\x11');
    return wav;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConverterPartsCounts,
    ::testing::Values(Counted{"Stereo44100To8000", stereo(44100, 240, 16), 8000, 16, 12, 10},
                      Counted{"Mono1500To1000RoundsUp", mono16(1500, 50), 1000, 16, 2, 25},
                      Counted{"OddCountEvenAt12", mono16(16000, 502), 8000, 12, 2, 250},
                      Counted{"OddCountKeptAt8", mono16(16000, 502), 8000, 8, 2, 251},
                      Counted{"EightBitStereo", stereo(16000, 400, 8), 8000, 8, 4, 100}),
    [](const ::testing::TestParamInfo<Counted>& info) { return info.param.name; });

// The list read as the converter reads it: blank lines skipped, the '/' line the end.
TEST_F(ConverterParts, ListYieldsTheConvertersNames) {
    dir.write("list.txt", "\r\na.wav\r\n\nb c.wav\nd\r.wav\r\n/end\nnever.wav\n");
    i_fname = "list.txt";
    i_fp = std::fopen((dir / "list.txt").c_str(), "rb");
    ASSERT_NE(i_fp, nullptr);
    std::vector<std::string> names;
    while (next_wav_name()) names.push_back(w_fname);
    std::fclose(i_fp);
    EXPECT_EQ(names, (std::vector<std::string>{"a.wav", "b c.wav", "d\r.wav"}));
}

}  // namespace
