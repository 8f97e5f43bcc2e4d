// A failed run changes no file: whatever stops it, and wherever its outputs
// stand, every file in and around their folders keeps its bytes, and no file
// is left that was not there. A complete run replaces what its names reach.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include <filesystem>
#include <functional>
#include <map>
#include <thread>

#include "convert_run.hpp"
#include "tool_run.hpp"
#include "wasm_differences.hpp"
#include "wav_writer.hpp"
#include "wording.hpp"

namespace {

namespace fs = std::filesystem;

// Four 8-bit samples spanning the whole range: stored unchanged.
std::string clip() {
    Wav wav;
    wav.bits = 8;
    wav.data = std::string("\x00\xFF\x80\x40", 4);
    return wav_bytes(wav);
}

// 4096 samples: some 11 KB of HEX text, past any stream buffer.
std::string long_clip() {
    Wav wav;
    wav.bits = 8;
    for (int k = 0; k < 4096; ++k) wav.data += static_cast<char>(k * 7);
    return wav_bytes(wav);
}


// Every entry below the folder, links not followed: its kind, permissions
// and bytes (a link's target, for a link).
std::map<std::string, std::string> snapshot(const std::string& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).string();
        struct stat st;
        if (lstat(entry.path().c_str(), &st) != 0) throw std::runtime_error("cannot stat " + name);
        std::string what = std::to_string(st.st_mode) + " ";
        if (S_ISLNK(st.st_mode)) what += fs::read_symlink(entry.path()).string();
        if (S_ISREG(st.st_mode)) what += read_file(entry.path().string());
        entries[name] = what;
    }
    return entries;
}

std::string list_of(const std::string& name, int times) {
    std::string list;
    for (int k = 0; k < times; ++k) list += name + "\n";
    return list;
}

// The folder every case starts from: a good clip and a refused one, the list,
// yesterday's outputs, a folder, and a folder holding a link's target.
void standard_folder(const TempDir& dir) {
    dir.write("a.wav", clip());
    dir.write("bad.wav", "not a WAV file");
    dir.write("list.txt", "a.wav\nbad.wav\n");
    dir.write("voice.hex", old_image);
    dir.write("voice.txt", old_script);
    fs::create_directory(dir / "dir");
    fs::create_directory(dir / "out");
    write_file(dir / "out/target.hex", old_image);
}

// Runs as root cannot be refused by permissions: they drop to nobody, whom
// permissions bind; false when that cannot be done here.
bool as_nobody(std::string& runner) {
    if (geteuid() != 0) return true;
    if (wav2rom_on_windows() || !tool_installed("setpriv")) return false;
    runner = "setpriv --reuid=65534 --regid=65534 --clear-groups";
    return true;
}

ToolResult run_as(const std::string& runner, const std::vector<std::string>& args,
                  const std::string& folder) {
    if (runner.empty()) return run_wav2rom(args, folder);
    return run_tool_through(runner, tool_path("WAV2ROM"), args, folder);
}

// The native tool under a file size limit, the signal of a write past it ignored
// (as a shell's trap leaves it across exec), so that the write fails with EFBIG.
// Its console goes through a pipe, which the limit does not reach.
ToolResult run_limited_size(const std::string& blocks, const std::vector<std::string>& args,
                            const std::string& folder) {
    std::vector<std::string> argv = {
        "bash", "-c",
        "trap '' XFSZ; (ulimit -f " + blocks + "; exec \"$@\") | cat; exit ${PIPESTATUS[0]}",
        "bash", tool_path("WAV2ROM")};
    argv.insert(argv.end(), args.begin(), args.end());
    return run_limited(argv, folder);
}

enum class Runner { plain, nobody, size_limit_0 };

struct FailedRun {
    std::string name;
    std::vector<std::string> args;
    std::function<void(const TempDir&)> setup;  // after standard_folder
    std::string console;                        // UTF-8, script lines and message
    bool posix_only;                            // links, devices, permissions, limits
    Runner runner;
    std::string message = "";  // UTF-8, when the lines before it follow the stream's buffer
};

void PrintTo(const FailedRun& row, std::ostream* os) { *os << row.name; }

// A script line as UTF-8 text, as the table writes the console: LF line ends.
std::string text_line(std::uint32_t address, std::uint32_t count, const std::string& name) {
    std::string line = utf8_of_cp932(script_line(address, count, 8000, name));
    line.erase(line.size() - 2, 1);
    return line;
}

std::string clip_lines(int clips) {
    std::string lines;
    for (int k = 0; k < clips; ++k) lines += text_line(4 * k, 4, "a.wav");
    return lines;
}

class FailedRuns : public ::testing::TestWithParam<FailedRun> {};

TEST_P(FailedRuns, ChangeNoFileAndLeaveNoTemporary) {
    const FailedRun& row = GetParam();
    if (row.posix_only && wav2rom_on_windows()) GTEST_SKIP() << "a case of Linux files";
    std::string runner;
    if (row.runner == Runner::nobody && !as_nobody(runner)) {
        GTEST_SKIP() << "root, whom permissions do not bind, cannot drop to nobody here";
    }
    TempDir dir;
    standard_folder(dir);
    if (row.setup) row.setup(dir);
    if (!runner.empty()) fs::permissions(dir.path(), fs::perms::all);
    const auto before = snapshot(dir.path());
    ToolResult r = row.runner == Runner::size_limit_0 ? run_limited_size("0", row.args, dir.path())
                                                      : run_as(runner, row.args, dir.path());
    EXPECT_EQ(r.status, 1);
    std::string console = cp932(row.console);
    if (!row.message.empty()) {
        // Every line up to the one whose write met the limit, never that one.
        const std::string message = cp932(row.message);
        const std::size_t line_size = script_line(0, 4, 8000, "a.wav").size();
        ASSERT_GE(r.out.size(), message.size()) << r.out;
        const std::size_t lines = (r.out.size() - message.size()) / line_size;
        EXPECT_LT(lines, 150u);
        console = cp932(clip_lines(static_cast<int>(lines))) + message;
    }
    EXPECT_EQ(r.out, console);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(snapshot(dir.path()), before);
}

const std::vector<std::string> usual = {"voice.hex", "voice.txt", "list.txt", "8000", "8"};
const std::string line_a = text_line(0, 4, "a.wav");

std::vector<std::string> with(std::string hex, std::string script) {
    return {std::move(hex), std::move(script), "list.txt", "8000", "8"};
}

void read_only(const TempDir& dir, const std::string& name) {
    fs::permissions(dir / name, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

void writable_by_all(const TempDir& dir, const std::string& name) {
    fs::permissions(dir / name, fs::perms::owner_read | fs::perms::owner_write |
                                    fs::perms::group_read | fs::perms::group_write |
                                    fs::perms::others_read | fs::perms::others_write);
}

// The list is taken for the HEX file: the old script is read as the list, and
// its first line names no file (on Windows, no name at all: its tabs are not
// allowed in one).
const std::string script_as_list = "\t\tvos_mac\t0x000000,0x000004,08000\t;old.wav";

INSTANTIATE_TEST_SUITE_P(
    Table, FailedRuns,
    ::testing::Values(
        FailedRun{"TheListGivenFirst", {"list.txt", "voice.hex", "voice.txt", "8000", "8"}, nullptr,
                  worded("msg_wav_fopen", script_as_list.c_str(), wav2rom_on_windows() ? 22 : 2), false, Runner::plain},
        FailedRun{"ARefusedClipAfterAGoodOne", usual, nullptr,
                  line_a + worded("msg_riff", "bad.wav"), false, Runner::plain},
        FailedRun{"AFailureAtClip40Of50", usual,
                  [](const TempDir& dir) {
                      dir.write("list.txt", list_of("a.wav", 39) + "bad.wav\n" + list_of("a.wav", 10));
                  },
                  clip_lines(39) + worded("msg_riff", "bad.wav"), false, Runner::plain},
        FailedRun{"TheCapacityPassed", usual,
                  [](const TempDir& dir) {
                      Wav big;
                      big.bits = 8;
                      big.data_size = 0x1000000;
                      dir.write("big.wav", wav_bytes(big));
                      dir.write("list.txt", "a.wav\nbig.wav\n");
                  },
                  line_a + text_line(4, 0x1000000, "big.wav") +
                      worded("msg_capacity"),
                  false, Runner::plain},
        FailedRun{"TheHexFileReadOnly", usual, [](const TempDir& dir) { read_only(dir, "voice.hex"); },
                  worded("msg_hex_fopen", "voice.hex", 13), true, Runner::nobody},
        FailedRun{"TheScriptReadOnly", usual,
                  [](const TempDir& dir) {
                      writable_by_all(dir, "voice.hex");
                      read_only(dir, "voice.txt");
                  },
                  worded("msg_script_fopen", "voice.txt", 13), true, Runner::nobody},
        FailedRun{"TheScriptAFolder", with("voice.hex", "dir"), nullptr,
                  worded("msg_script_fopen", "dir", wav2rom_on_windows() ? 13 : 21), false,
                  Runner::plain},
        FailedRun{"TheScriptInAMissingFolder", with("voice.hex", "nodir/voice.txt"), nullptr,
                  worded("msg_script_fopen", "nodir/voice.txt", 2), false, Runner::plain},
        FailedRun{"TheHexFileNewAndTheScriptAFolder", with("new.hex", "dir"), nullptr,
                  worded("msg_script_fopen", "dir", wav2rom_on_windows() ? 13 : 21), false,
                  Runner::plain},
        FailedRun{"TheHexFileALink", with("link.hex", "voice.txt"),
                  [](const TempDir& dir) { fs::create_symlink("out/target.hex", dir / "link.hex"); },
                  line_a + worded("msg_riff", "bad.wav"), false, Runner::plain},
        FailedRun{"TheHexFileOnTheNullDevice", with("/dev/null", "voice.txt"), nullptr,
                  line_a + worded("msg_riff", "bad.wav"), true, Runner::plain},
        FailedRun{"TheHexTemporaryFailsInTheWrite", usual,
                  [](const TempDir& dir) {
                      dir.write("long.wav", long_clip());
                      dir.write("list.txt", "long.wav\n");
                  },
                  text_line(0, 4096, "long.wav") +
                      worded("msg_hex_tmp_write", "voice.hex", 27),
                  true, Runner::size_limit_0},
        FailedRun{"TheHexTemporaryFailsAtTheClose", usual,
                  [](const TempDir& dir) { dir.write("list.txt", "a.wav\n"); },
                  line_a + worded("msg_hex_tmp_close", "voice.hex", 27), true, Runner::size_limit_0},
        FailedRun{"TheScriptTemporaryFailsInTheWrite", usual,
                  [](const TempDir& dir) { dir.write("list.txt", list_of("a.wav", 150)); },
                  "", true, Runner::size_limit_0, worded("msg_script_tmp_write", "voice.txt", 27)},
        FailedRun{"TheScriptTemporaryFailsAtTheClose", with("/dev/null", "voice.txt"),
                  [](const TempDir& dir) { dir.write("list.txt", "a.wav\n"); },
                  line_a + worded("msg_script_tmp_close", "voice.txt", 27), true,
                  Runner::size_limit_0}),
    [](const ::testing::TestParamInfo<FailedRun>& info) { return info.param.name; });

// What a complete run did beside its outputs: the entries of the folder before
// it, the outputs' new bytes in place of their old ones.
void expect_replaced(const std::map<std::string, std::string>& before, const TempDir& dir,
                     const std::map<std::string, std::string>& replaced) {
    auto expected = before;
    for (const auto& [name, bytes] : replaced) {
        struct stat st;
        ASSERT_EQ(lstat((dir / name).c_str(), &st), 0) << name;
        expected[name] = std::to_string(st.st_mode) + " " + bytes;
    }
    EXPECT_EQ(snapshot(dir.path()), expected);
}

ino_t inode_of(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) throw std::runtime_error("cannot stat " + path);
    return st.st_ino;
}

mode_t mode_of(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) throw std::runtime_error("cannot stat " + path);
    return st.st_mode & 07777;
}

// A link is written through: its target takes the new bytes and keeps its
// permissions, the link stays a link, and nothing is left beside the target.
// Under Wine a Linux link stands for a Windows one: the open goes through it.
TEST(CompleteRuns, WriteThroughALinkToItsTarget) {
    const Reference ref = reference(clip());
    TempDir dir;
    standard_folder(dir);
    dir.write("list.txt", "a.wav\n");
    fs::permissions(dir / "out/target.hex", static_cast<fs::perms>(0640));
    fs::create_symlink("out/target.hex", dir / "link.hex");
    const auto before = snapshot(dir.path());
    ToolResult r = run_wav2rom(with("link.hex", "voice.txt"), dir.path());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, ref.console);
    EXPECT_EQ(fs::read_symlink(dir / "link.hex"), "out/target.hex");
    if (!wav2rom_on_windows()) {
        EXPECT_EQ(mode_of(dir / "out/target.hex"), 0640u);
    }
    expect_replaced(before, dir, {{"out/target.hex", ref.hex}, {"voice.txt", ref.script}});
}

// A replaced file keeps its permissions; a new one gets 0666 less the umask,
// never the temporary's own.
TEST(CompleteRuns, GiveTheNewFilesThePermissionsTheyWouldHaveHad) {
    if (wav2rom_on_windows()) GTEST_SKIP() << "permissions are a case of Linux files";
    const Reference ref = reference(clip());
    TempDir dir;
    standard_folder(dir);
    dir.write("list.txt", "a.wav\n");
    fs::permissions(dir / "voice.hex", static_cast<fs::perms>(0604));
    mode_t old = umask(027);
    ToolResult r = run_wav2rom(with("voice.hex", "new.txt"), dir.path());
    umask(old);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(dir.read("voice.hex"), ref.hex);
    EXPECT_EQ(dir.read("new.txt"), ref.script);
    EXPECT_EQ(mode_of(dir / "voice.hex"), 0604u);
    EXPECT_EQ(mode_of(dir / "new.txt"), 0640u);
}

// A folder that takes no new file, its files writable: they are written in
// place, the same files with the new bytes.
TEST(CompleteRuns, WriteInPlaceWhereTheFolderTakesNoNewFile) {
    std::string runner;
    if (!as_nobody(runner)) GTEST_SKIP() << "root, whom permissions do not bind, cannot drop to nobody here";
    const Reference ref = reference(clip());
    TempDir dir;
    standard_folder(dir);
    dir.write("list.txt", "a.wav\n");
    fs::permissions(dir.path(), fs::perms::all);
    fs::create_directory(dir / "ro");
    write_file(dir / "ro/voice.hex", old_image);
    write_file(dir / "ro/voice.txt", old_script);
    writable_by_all(dir, "ro/voice.hex");
    writable_by_all(dir, "ro/voice.txt");
    fs::permissions(dir / "ro", static_cast<fs::perms>(0555));
    const ino_t hex_inode = inode_of(dir / "ro/voice.hex");
    const auto before = snapshot(dir.path());
    ToolResult r = run_as(runner, with("ro/voice.hex", "ro/voice.txt"), dir.path());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, ref.console);
    EXPECT_EQ(inode_of(dir / "ro/voice.hex"), hex_inode);
    expect_replaced(before, dir, {{"ro/voice.hex", ref.hex}, {"ro/voice.txt", ref.script}});
    fs::permissions(dir / "ro", fs::perms::owner_all);
}

// Devices and FIFOs are written as they open: nothing is made beside them.
TEST(CompleteRuns, WriteToTheNullDeviceAndAFifoAsTheyOpen) {
    if (wav2rom_on_windows()) GTEST_SKIP() << "devices and FIFOs are a case of Linux files";
    const Reference ref = reference(clip());
    TempDir dir;
    standard_folder(dir);
    dir.write("list.txt", "a.wav\n");
    const auto before = snapshot(dir.path());
    ToolResult r = run_wav2rom(with("/dev/null", "/dev/null"), dir.path());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, ref.console);
    EXPECT_EQ(snapshot(dir.path()), before);

    ASSERT_EQ(mkfifo((dir / "hex.fifo").c_str(), 0644), 0);
    const auto with_fifo = snapshot(dir.path());
    ToolResult f = run_limited({"sh", "-c", "cat hex.fifo > got.hex & \"$0\" \"$@\"; s=$?; wait; exit $s",
                                tool_path("WAV2ROM"), "hex.fifo", "voice.txt", "list.txt", "8000", "8"},
                               dir.path());
    EXPECT_EQ(f.status, 0) << f.out;
    EXPECT_EQ(f.out, ref.console);
    EXPECT_EQ(dir.read("got.hex"), ref.hex);
    fs::remove(dir / "got.hex");
    expect_replaced(with_fifo, dir, {{"voice.txt", ref.script}});
}

// True once a temporary stands in the folder for each output, waiting at most a minute.
bool temporaries_made(const TempDir& dir, std::size_t count) {
    for (int k = 0; k < 6000; ++k) {
        std::size_t found = 0;
        for (const std::string& name : names_in(dir.path())) found += name.rfind(".wav2rom-", 0) == 0;
        if (found == count) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// The FIFO's writing end, once the run has opened it to read; -1 after a minute.
int open_writer(const std::string& fifo) {
    for (int k = 0; k < 6000; ++k) {
        int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) return fd;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

// An output replaced by a folder while the run reads its list from a FIFO:
// the rename fails with its own text, and the temporaries go. The HEX file
// takes its name first, so a failed script leaves the new image beside the
// old script; a failed HEX file leaves both as they were.
TEST(CompleteRuns, ReportARenameThatFailsAndLeaveNoTemporary) {
    if (wav2rom_on_windows()) GTEST_SKIP() << "FIFOs are a case of Linux files";
    const Reference ref = reference(clip());
    struct Case {
        const char* replaced;  // made a folder during the run
        std::string message;   // UTF-8
        std::string hex;       // voice.hex's bytes after the run, "" for the folder
    } cases[] = {
        {"voice.hex", worded("msg_hex_rename", "voice.hex", 21), ""},
        {"voice.txt", worded("msg_script_rename", "voice.txt", 21), ref.hex},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.write("a.wav", clip());
        dir.write("voice.hex", old_image);
        dir.write("voice.txt", old_script);
        ASSERT_EQ(mkfifo((dir / "list.fifo").c_str(), 0644), 0);
        ToolResult r;
        std::thread run([&] {
            r = run_wav2rom({"voice.hex", "voice.txt", "list.fifo", "8000", "8"}, dir.path(), 60);
        });
        int fd = open_writer(dir / "list.fifo");
        bool made = fd >= 0 && temporaries_made(dir, 2);
        fs::remove(dir / c.replaced);
        fs::create_directory(dir / c.replaced);
        bool written = fd >= 0 && write(fd, "a.wav\n", 6) == 6;
        if (fd >= 0) close(fd);
        run.join();
        ASSERT_TRUE(made && written) << c.replaced;
        EXPECT_EQ(r.status, 1) << c.replaced;
        EXPECT_EQ(r.out, ref.console.substr(0, line_a.size() + 1) + cp932(c.message)) << c.replaced;
        EXPECT_EQ(names_in(dir.path()),
                  (std::set<std::string>{"a.wav", "list.fifo", "voice.hex", "voice.txt"}));
        if (c.hex.empty()) {
            EXPECT_TRUE(fs::is_directory(dir / "voice.hex"));
            EXPECT_EQ(dir.read("voice.txt"), old_script);
        } else {
            EXPECT_EQ(dir.read("voice.hex"), c.hex);
            EXPECT_TRUE(fs::is_directory(dir / "voice.txt"));
        }
    }
}

// A signal that ends the run while it reads its list from a FIFO, both
// temporaries made: they go, yesterday's files keep their bytes, and the run
// ends as the signal ends it.
TEST(SignalledRuns, LeaveNoTemporaryAndChangeNoFile) {
    if (wav2rom_on_windows()) GTEST_SKIP() << "signals and FIFOs are a case of Linux";
    SKIP_ON_WASM(wasm_lacks::signals);
    const int signals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGQUIT, SIGUSR1,
                           SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ};
    for (int sig : signals) {
        TempDir dir;
        dir.write("a.wav", clip());
        dir.write("voice.hex", old_image);
        dir.write("voice.txt", old_script);
        ASSERT_EQ(mkfifo((dir / "list.fifo").c_str(), 0644), 0);
        ToolResult r;
        // The shell notes its process, then becomes the run: the run is not a
        // background job, whose SIGINT and SIGQUIT a shell would ignore.
        std::thread run([&] {
            r = run_limited({"sh", "-c", "echo $$ > pid; exec \"$0\" \"$@\"", tool_path("WAV2ROM"),
                             "voice.hex", "voice.txt", "list.fifo", "8000", "8"},
                            dir.path(), 60);
        });
        int fd = open_writer(dir / "list.fifo");
        bool made = fd >= 0 && temporaries_made(dir, 2);
        bool sent = made && kill(std::stoi(dir.read("pid")), sig) == 0;
        if (fd >= 0) close(fd);
        run.join();
        ASSERT_TRUE(made && sent) << strsignal(sig);
        EXPECT_EQ(r.status, -1) << strsignal(sig);
        EXPECT_EQ(r.out, "") << strsignal(sig);
        EXPECT_EQ(names_in(dir.path()),
                  (std::set<std::string>{"a.wav", "list.fifo", "pid", "voice.hex", "voice.txt"}))
            << strsignal(sig);
        EXPECT_EQ(dir.read("voice.hex"), old_image) << strsignal(sig);
        EXPECT_EQ(dir.read("voice.txt"), old_script) << strsignal(sig);
    }
}

}  // namespace
