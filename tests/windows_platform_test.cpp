// Where the C libraries of Linux and Windows part ways: the tool must still say
// the same, except for the error numbers that are the platform's own.
#include <gtest/gtest.h>

#include <cstdio>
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

std::string script_line(unsigned address, const std::string& name) {
    char head[64];
    std::snprintf(head, sizeof head, "\t\tvos_mac\t0x%06x,0x000004,08000\t;", address);
    return head + name + "\r\n";
}

std::string byte_run(unsigned first, unsigned last) {
    std::string bytes;
    for (unsigned b = first; b <= last; ++b) bytes += static_cast<char>(b);
    return bytes;
}

// The list's bytes reach the C library unchanged: each name opens the file the
// platform calls by those bytes and stands unchanged in the script and on the console.
TEST(Platform, NamesAreTheListsBytes) {
    const std::vector<std::string> names = {
        "my clip.wav",
        "\x89\xB9\x90\xBA \x83\x65\x83\x58\x83\x67.wav",  // code page 932
        "\xE9\x9F\xB3\xE5\xA3\xB0.wav",                    // UTF-8
        byte_run(0x80, 0xBF) + ".wav",
        byte_run(0xC0, 0xFF) + ".wav",
        "ends in a space.wav ",
        "ends in dots.wav..",
    };
    TempDir dir;
    std::string list, lines;
    for (std::size_t k = 0; k < names.size(); ++k) {
        dir.write(tool_file_name(names[k]), clip8(4));
        list += names[k] + "\r\n";
        lines += script_line(static_cast<unsigned>(4 * k), names[k]);
    }
    dir.write("list.txt", list);
    ToolResult r = run_wav2rom({"o.hex", "s.txt", "list.txt", "8000", "8"}, dir.path());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(dir.read("s.txt"), lines);
    EXPECT_EQ(r.out, lines + cp932("HEXﾌｧｲﾙに28ﾊﾞｲﾄ出力しました\n"));
}

// Bytes a Windows file name cannot hold: Linux opens the file, Windows refuses the
// name (EINVAL, 22).
TEST(Platform, NamesWindowsCannotHold) {
    for (const char* name : {"a\rb.wav", "a\tb.wav", "a*b.wav", "a?b.wav", "a|b.wav", "a<b.wav"}) {
        SCOPED_TRACE(name);
        TempDir dir;
        dir.write(name, clip8(4));
        dir.write("list.txt", std::string(name) + "\n");
        ToolResult r = run_wav2rom({"o.hex", "s.txt", "list.txt", "8000", "8"}, dir.path());
        if (wav2rom_on_windows()) {
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.out, cp932("入力ﾌｧｲﾙ(WAV)のfopen()ｴﾗｰ fname:") + name + cp932(" errno:22\n"));
        } else {
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(r.out, script_line(0, name) + cp932("HEXﾌｧｲﾙに4ﾊﾞｲﾄ出力しました\n"));
        }
    }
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
