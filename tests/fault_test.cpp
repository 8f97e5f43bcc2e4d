// Hostile input from real tools and hostile sizes: files cut short, a file
// listed twice, a data chunk declaring nearly 4 GiB. Each ends with one of the
// converter's messages or its complete image, never a crash or a hang.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <thread>

#include "convert_run.hpp"
#include "real_tools.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"
#include "wording.hpp"

namespace {

ToolResult run_files(const TempDir& dir, const std::string& hex, const std::string& script,
                     const std::string& list, int limit_seconds = 60) {
    return run_wav2rom({hex, script, list, "8000", "8"}, dir.path(), limit_seconds);
}

TEST(Fault, SameFileListedTwiceIsStoredTwice) {
    REQUIRE_TOOL("objcopy");
    REQUIRE_TOOL("srec_cat");
    TempDir dir;
    // Every byte value: the clip is stored unchanged.
    std::string samples;
    for (int i = 0; i < 256; ++i) samples += static_cast<char>(255 - i);
    samples += "\x10\x20\x30";
    dir.write("clip.wav", mono8(samples));
    dir.write("list.txt", "clip.wav\nclip.wav\n");
    ToolResult r = run_files(dir, "o.hex", "s.txt", "list.txt");
    EXPECT_EQ(r.status, 0);
    std::string lines = script_line(0, 259, 8000, "clip.wav") + script_line(259, 259, 8000, "clip.wav");
    EXPECT_EQ(r.out, lines + done_text(518));
    EXPECT_EQ(hex_read_back(dir, "o.hex"), samples + samples + std::string(10, '\xFF'));
}

// A file ffmpeg wrote, whose LIST chunk comes from the tool, cut at every byte
// of its header (WavHeaderCut has the exact message of each cut of a file of
// our own): whatever the cut, one message of the converter's and status 1.
TEST(Fault, FfmpegWavCutAtEveryByteOfItsHeaderEndsWithAMessage) {
    REQUIRE_TOOL("ffmpeg");
    TempDir dir;
    ASSERT_NO_FATAL_FAILURE(make_input(dir, ffmpeg_sine(440, 8000, "0.01", {"-c:a", "pcm_s16le"}, "ff.wav")));
    std::string wav = dir.read("ff.wav");
    std::size_t header = wav.find("data");
    ASSERT_NE(header, std::string::npos);
    header += 8;
    ASSERT_NE(wav.substr(0, header).find("LIST"), std::string::npos);
    std::set<std::string> messages;
    for (const char* what : {"msg_riff", "msg_wave", "msg_chunk_id", "msg_fmt_size", "msg_format_id",
                             "msg_channels", "msg_rate_zero", "msg_rate_100k", "msg_sample_bits", "msg_rate_low"}) {
        messages.insert(said(what, "ff.wav"));
    }
    messages.insert(said("msg_wav_fseek", "ff.wav", 22));
    const std::string capacity = said("msg_capacity");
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
// converts them all as missing samples and must finish well within the limit:
// a reader that tried the file again for every missing sample would not.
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
                         done_text(10737418));
    std::string hex = dir.read("o.hex");
    std::size_t records = (count + 15) / 16, segments = (count + 65535) / 65536;
    EXPECT_EQ(hex.size(), records * 45 + segments * 17 + 13);
    EXPECT_EQ(hex.substr(17, 45), ":10000000" + std::string(32, '0') + "F0\r\n");
}

// Bytes waiting in a pipe or FIFO, from either end.
int pipe_bytes(int fd) {
    int n = 0;
    return ioctl(fd, FIONREAD, &n) == 0 ? n : -1;
}

// The process's state letter, as the kernel shows it: 'S' while it waits.
char process_state(pid_t pid) {
    std::string stat = read_file("/proc/" + std::to_string(pid) + "/stat");
    std::size_t end = stat.rfind(')');
    return end == std::string::npos || end + 2 >= stat.size() ? '?' : stat[end + 2];
}

std::string drain(int fd) {
    std::string got;
    char block[4096];
    for (ssize_t n; (n = read(fd, block, sizeof block)) > 0;) got.append(block, static_cast<std::size_t>(n));
    return got;
}

// A console write that fails (a full non-blocking pipe: EAGAIN) loses its lines,
// even when the writes after it go through again: the run must not end with
// status 0. The list comes through a FIFO, so that the test holds the converter
// between the lost lines and the ones that follow.
TEST(Fault, ConsoleLinesLostToAFullPipeFailTheRunThoughLaterWritesGoThrough) {
    if (wav2rom_on_windows()) GTEST_SKIP() << "a non-blocking pipe as the console is a POSIX case";
    TempDir dir;
    dir.write("a.wav", mono16(8000, {-20000, 20000, 0, 100}));
    ASSERT_EQ(mkfifo((dir / "list.fifo").c_str(), 0600), 0);
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    ASSERT_EQ(fcntl(out[1], F_SETFL, O_NONBLOCK), 0);
    std::string tool = tool_path("WAV2ROM");
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        int null = open("/dev/null", O_WRONLY);
        if (chdir(dir.path().c_str()) != 0 || dup2(out[1], 1) < 0 || dup2(null, 2) < 0) _exit(120);
        close(out[0]);
        execl(tool.c_str(), tool.c_str(), "o.hex", "s.txt", "list.fifo", "8000", "8", nullptr);
        _exit(121);
    }
    close(out[1]);
    int list = open((dir / "list.fifo").c_str(), O_WRONLY);
    ASSERT_GE(list, 0);
    // 2,000 script lines of 44 bytes: more than the pipe's 64 KiB.
    std::string names;
    for (int i = 0; i < 2000; ++i) names += "a.wav\n";
    ASSERT_EQ(write(list, names.data(), names.size()), static_cast<ssize_t>(names.size()));
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!(pipe_bytes(list) == 0 && process_state(pid) == 'S') &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(pipe_bytes(list), 0) << "the converter did not read its list";
    // Full: natively to its last byte; node writes its stream in blocks, and
    // stops where the next one does not fit.
    EXPECT_GT(pipe_bytes(out[0]), 65536 - 4096) << "the console pipe never filled";
    ASSERT_EQ(fcntl(out[0], F_SETFL, O_NONBLOCK), 0);
    std::string console = drain(out[0]);
    ASSERT_EQ(fcntl(out[0], F_SETFL, 0), 0);
    ASSERT_EQ(write(list, "a.wav\n", 6), 6);
    close(list);
    console += drain(out[0]);
    close(out[0]);
    int wstatus = 0;
    ASSERT_EQ(waitpid(pid, &wstatus, 0), pid);
    ASSERT_TRUE(WIFEXITED(wstatus));
    EXPECT_LT(console.size(), 2001 * script_line(0, 4, 8000, "a.wav").size());
    EXPECT_EQ(WEXITSTATUS(wstatus), 1);
}

}  // namespace
