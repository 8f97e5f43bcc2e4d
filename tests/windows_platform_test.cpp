// Where the C libraries of Linux and Windows part ways over names: the tool must
// still say the same, except for the error numbers that are the platform's own.
// (The paths that fail to open, with each platform's errno, are in
// run_sequence_test's OpenFailures.)
#include <gtest/gtest.h>

#include <cstdint>

#include "convert_run.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"
#include "wording.hpp"

namespace {

std::string clip8(std::size_t n) {
    std::vector<std::uint8_t> s;
    for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<std::uint8_t>(i * 7));
    return mono8(pcm8(s));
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
        lines += script_line(static_cast<std::uint32_t>(4 * k), 4, 8000, names[k]);
    }
    dir.write("list.txt", list);
    ToolResult r = run_wav2rom({"o.hex", "s.txt", "list.txt", "8000", "8"}, dir.path());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(dir.read("s.txt"), lines);
    EXPECT_EQ(r.out, lines + done_text(28));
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
            EXPECT_EQ(r.out, said("msg_wav_fopen", name, 22));
        } else {
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(r.out, script_line(0, 4, 8000, name) + done_text(4));
        }
    }
}

}  // namespace
