// The run as a whole: parameters, the list, the order of the steps, what is left on disk.
#include <gtest/gtest.h>

#include "tool_run.hpp"
#include "wav_writer.hpp"

namespace {

std::string tone16(std::size_t n) {
    std::vector<std::int16_t> s;
    for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<std::int16_t>((i * 37) % 2000 - 1000));
    return pcm16(s);
}

TEST(RunSequence, TypicalRunOfTwoClips) {
    TempDir dir;
    Wav wav;
    wav.rate = 16000;
    wav.data = tone16(16000);
    dir.write("a.wav", wav_bytes(wav));
    dir.write("b.wav", wav_bytes(wav));
    dir.write("list.txt", "a.wav\nb.wav\n");
    ToolResult r = run_wav2rom({"o.hex", "s.txt", "list.txt", "8000", "8"}, dir.path());
    EXPECT_EQ(r.status, 0);
    std::string lines =
        "\t\tvos_mac\t0x000000,0x001f40,08000\t;a.wav\r\n"
        "\t\tvos_mac\t0x001f40,0x001f40,08000\t;b.wav\r\n";
    EXPECT_EQ(dir.read("s.txt"), lines);
    EXPECT_EQ(r.out, lines + cp932("HEXﾌｧｲﾙに16000ﾊﾞｲﾄ出力しました\n"));
    EXPECT_EQ(r.err, "");
    std::string hex = dir.read("o.hex");
    EXPECT_EQ(hex.substr(0, 17), ":020000040000FA\r\n");
    EXPECT_EQ(hex.substr(hex.size() - 13), ":00000001FF\r\n");
}

TEST(RunSequence, TooFewParametersPrintUsageAndCreateNothing) {
    TempDir dir;
    ToolResult r = run_wav2rom({"o.hex", "s.txt", "list.txt", "8000"}, dir.path());
    EXPECT_EQ(r.status, 9);
    EXPECT_EQ(r.out, cp932("【ﾊﾟﾗﾒｰﾀ】\nP1:出力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のﾊﾟｽ名\nP2:出力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のﾊﾟｽ名\n"
                           "P3:入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のﾊﾟｽ名\nP4:変換後のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ[sps](1000～44100)\n"
                           "P5:変換後の量子化ﾋﾞｯﾄ数(8･12･16の何れか)\n"));
    EXPECT_FALSE(dir.exists("o.hex"));
    EXPECT_FALSE(dir.exists("s.txt"));
}

}  // namespace
