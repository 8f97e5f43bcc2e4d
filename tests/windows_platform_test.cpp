// Where the C libraries of Linux and Windows part ways: the tool must still say
// the same, except for the error numbers that are the platform's own.
#include <gtest/gtest.h>

#include <filesystem>

#include "tool_run.hpp"
#include "wav_writer.hpp"

namespace {

struct PathFault {
    const char* what;
    std::vector<std::string> args;
    const char* list;      // the list's text, when the list is a file
    const char* linux_text;
    const char* windows_text;
};

// A folder named as a file: Linux opens it and fails the first read (EISDIR, 21)
// or refuses to write it (EISDIR); Windows refuses the open itself (EACCES, 13).
// A file used as a folder: ENOTDIR (20) on Linux, ENOENT (2) on Windows.
const PathFault path_faults[] = {
    {"folder as WAV", {"o.hex", "s.txt", "list.txt", "8000", "8"}, "d\n",
     "入力(WAV)ﾌｧｲﾙのfread()ｴﾗｰ fname:d errno:21\n",
     "入力ﾌｧｲﾙ(WAV)のfopen()ｴﾗｰ fname:d errno:13\n"},
    {"folder as list", {"o.hex", "s.txt", "d", "8000", "8"}, nullptr,
     "入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のfgets()ｴﾗｰ fname:d errno:21\n",
     "入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のfopen()ｴﾗｰ fname:d errno:13\n"},
    {"folder as HEX file", {"d", "s.txt", "list.txt", "8000", "8"}, "",
     "出力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のfopen()ｴﾗｰ fname:d errno:21\n",
     "出力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のfopen()ｴﾗｰ fname:d errno:13\n"},
    {"folder as script", {"o.hex", "d", "list.txt", "8000", "8"}, "",
     "出力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のfopen()ｴﾗｰ fname:d errno:21\n",
     "出力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のfopen()ｴﾗｰ fname:d errno:13\n"},
    {"file as folder of a WAV", {"o.hex", "s.txt", "list.txt", "8000", "8"}, "list.txt/a.wav\n",
     "入力ﾌｧｲﾙ(WAV)のfopen()ｴﾗｰ fname:list.txt/a.wav errno:20\n",
     "入力ﾌｧｲﾙ(WAV)のfopen()ｴﾗｰ fname:list.txt/a.wav errno:2\n"},
};

TEST(Platform, PathFaultsGiveThePlatformsErrorNumber) {
    for (const PathFault& f : path_faults) {
        SCOPED_TRACE(f.what);
        TempDir dir;
        std::filesystem::create_directory(dir / "d");
        if (f.list) dir.write("list.txt", f.list);
        ToolResult r = run_wav2rom(f.args, dir.path());
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, cp932(wav2rom_on_windows() ? f.windows_text : f.linux_text));
        EXPECT_EQ(r.err, "");
    }
}

std::string clip8(std::size_t n) {
    std::vector<std::uint8_t> s;
    for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<std::uint8_t>(i * 7));
    Wav wav;
    wav.bits = 8;
    wav.data = pcm8(s);
    return wav_bytes(wav);
}

// The HEX text (some 180 KB) is far beyond any stream buffer, so a write fails
// while it is formatted, and it must be the write that is reported, not the close.
TEST(Platform, FullDiskUnderTheHexFileIsAWriteError) {
    TempDir dir;
    dir.write("a.wav", clip8(64000));
    dir.write("list.txt", "a.wav\n");
    ToolResult r = run_wav2rom({"/dev/full", "s.txt", "list.txt", "8000", "8"}, dir.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "\t\tvos_mac\t0x000000,0x00fa00,08000\t;a.wav\r\n" +
                         cp932("出力(txt)ﾌｧｲﾙのfprintf()ｴﾗｰ fname:/dev/full errno:28\n"));
}

// Some 400 script lines overflow any stream buffer on the way; which line fails
// depends on the C library's buffering (Wine's writes a device out at every line
// end), but the failure is always a line's write, not the close.
TEST(Platform, FullDiskUnderTheScriptIsAWriteError) {
    TempDir dir;
    dir.write("a.wav", clip8(8));
    std::string list;
    for (int i = 0; i < 400; ++i) list += "a.wav\n";
    dir.write("list.txt", list);
    ToolResult r = run_wav2rom({"o.hex", "/dev/full", "list.txt", "8000", "8"}, dir.path());
    EXPECT_EQ(r.status, 1);
    std::string message = cp932("出力ﾌｧｲﾙ(vosmacｽｸﾘﾌﾟﾄ)のfprintf()ｴﾗｰ fname:/dev/full errno:28\n");
    ASSERT_GE(r.out.size(), message.size());
    EXPECT_EQ(r.out.substr(r.out.size() - message.size()), message);
    EXPECT_EQ(dir.read("o.hex"), "");
}

}  // namespace
