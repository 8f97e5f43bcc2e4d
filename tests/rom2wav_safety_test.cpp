// rom2wav stopped from outside mid-run, or its folder swapped under it: a
// file-size limit, a closed console pipe, a signal, the folder renamed away and a
// link to another one put in its place. Whatever happens, no temporary file
// stays, no final name holds a partial file, nothing lands outside the folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "hex_text.hpp"
#include "tool_run.hpp"
#include "wasm_differences.hpp"
#include "wav_writer.hpp"
#include "wording.hpp"

namespace fs = std::filesystem;

namespace {

#define POSIX_ONLY(why)                                         \
    do {                                                        \
        if (wav2rom_on_windows()) GTEST_SKIP() << (why);        \
    } while (0)

// ---- A job: clips of 16-bit samples back to back, each its own values ----

struct Job {
    unsigned clips;
    std::uint32_t samples;  // of each clip
};

std::uint16_t stored(unsigned clip, std::uint32_t i) {
    return static_cast<std::uint16_t>(clip * 0x0101u + i * 0x0301u);
}

std::string image_of(const Job& job) {
    std::string bytes;
    bytes.reserve(std::size_t{job.clips} * job.samples * 2);
    for (unsigned k = 1; k <= job.clips; ++k) {
        for (std::uint32_t i = 0; i < job.samples; ++i) {
            bytes += static_cast<char>(stored(k, i) & 0xFF);
            bytes += static_cast<char>(stored(k, i) >> 8);
        }
    }
    return hex_file(bytes);
}

std::string script_of(const Job& job) {
    std::string script;
    char line[96];
    for (unsigned k = 0; k < job.clips; ++k) {
        std::snprintf(line, sizeof line, "\t\tvos_mac\t0x%06x,0x%06x,08000\t;c.wav\r\n",
                      k * job.samples * 2, job.samples);
        script += line;
    }
    return script;
}

std::string wav_name(unsigned clip) {
    char name[16];
    std::snprintf(name, sizeof name, "%03u_c.wav", clip);
    return name;
}

// What rom2wav writes for the clip: each stored value minus 0x8000.
std::string clip_wav(const Job& job, unsigned clip) {
    std::vector<std::int16_t> samples;
    for (std::uint32_t i = 0; i < job.samples; ++i) {
        samples.push_back(static_cast<std::int16_t>(stored(clip, i) - 0x8000));
    }
    return mono16(8000, samples);
}

// The inputs in dir, and an empty out/ beside them.
void lay_out(const TempDir& dir, const Job& job) {
    dir.write("o.hex", image_of(job));
    dir.write("s.txt", script_of(job));
    fs::create_directory(dir / "out");
}

bool is_tmp(const std::string& name) {
    return name.size() > 5 && name[0] == '~' && name.compare(name.size() - 4, 4, ".tmp") == 0;
}

std::vector<std::string> tmp_files(const std::string& folder) {
    std::vector<std::string> found;
    for (const std::string& name : names_in(folder)) {
        if (is_tmp(name)) found.push_back(name);
    }
    return found;
}

// Every entry is a whole WAV file of the job under its own name, or the page.
void expect_only_whole_files(const std::string& folder, const Job& job) {
    for (const std::string& name : names_in(folder)) {
        if (name == "index.html") continue;
        unsigned clip = 0;
        ASSERT_EQ(std::sscanf(name.c_str(), "%u_c.wav", &clip), 1) << name;
        ASSERT_GE(clip, 1u);
        ASSERT_LE(clip, job.clips);
        ASSERT_EQ(name, wav_name(clip));
        EXPECT_EQ(read_file(folder + "/" + name), clip_wav(job, clip)) << name;
    }
}

// ---- rom2wav started here, so that its signals and limits are the test's ----

struct Start {
    rlim_t file_limit = RLIM_INFINITY;
    int out_fd = -1;                  // standard output; a file in the run's capture folder when -1
    std::vector<int> ignored;         // signals ignored from the start, as nohup leaves SIGHUP
    std::vector<std::string> env;     // NAME=value, each set in rom2wav's environment
};

struct Running {
    pid_t pid;
    std::string out_path;  // standard output, when it went to a file
    std::string err_path;
};

// Only async-signal-safe calls between fork and exec.
[[noreturn]] void become_rom2wav(const char* folder, char* const* argv, char* const* envp,
                                 const Start& start, int out_fd, int err_fd) {
    struct rlimit limit = {start.file_limit, start.file_limit};
    sigset_t none;
    sigemptyset(&none);
    int null_fd = open("/dev/null", O_RDONLY);
    if (null_fd < 0 || chdir(folder) != 0 || setrlimit(RLIMIT_FSIZE, &limit) != 0 ||
        sigprocmask(SIG_SETMASK, &none, nullptr) != 0 || dup2(null_fd, 0) < 0 ||
        dup2(out_fd, 1) < 0 || dup2(err_fd, 2) < 0) {
        _exit(127);
    }
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGXFSZ}) signal(sig, SIG_DFL);
    for (int sig : start.ignored) signal(sig, SIG_IGN);
    execve(argv[0], argv, envp);
    _exit(127);
}

// This process's environment with each of start.env set in it.
std::vector<std::string> environment_with(const std::vector<std::string>& set) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        bool replaced = false;
        for (const std::string& s : set) {
            std::string name = s.substr(0, s.find('=') + 1);
            replaced |= entry.compare(0, name.size(), name) == 0;
        }
        if (!replaced) env.push_back(entry);
    }
    env.insert(env.end(), set.begin(), set.end());
    return env;
}

Running start_rom2wav(const TempDir& dir, const TempDir& capture, const Start& start) {
    std::vector<std::string> words = {tool_path("ROM2WAV"), "o.hex", "s.txt", "16", "out"};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    Running run = {0, start.out_fd < 0 ? capture / "stdout" : "", capture / "stderr"};
    int out_fd = start.out_fd;
    if (out_fd < 0) out_fd = open(run.out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err_fd = open(run.err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out_fd < 0 || err_fd < 0) throw std::runtime_error("cannot open the capture files");
    // Made before the fork, where allocating is safe: the messages are compared in
    // Japanese, in code page 932.
    std::vector<std::string> set = start.env;
    set.push_back("WAV2ROM_CONSOLE=cp932");
    set.push_back("WAV2ROM_LANG=ja");
    std::vector<std::string> env = environment_with(set);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    run.pid = fork();
    if (run.pid < 0) throw std::runtime_error("fork failed");
    if (run.pid == 0) become_rom2wav(dir.path().c_str(), argv.data(), envp.data(), start, out_fd, err_fd);
    if (start.out_fd < 0) close(out_fd);
    close(err_fd);
    return run;
}

// ---- A file-size limit ----

constexpr rlim_t file_limit = 8192;

// A run that stops at one file, and the message it ends with.
struct Stopped {
    const char* what;
    Job job;
    std::string message;  // UTF-8
    bool page_only;       // the WAV files fit: only the page passes the limit
};

// One clip of 8192 samples is a WAV file of 16,428 bytes; 64 clips of one sample
// are WAV files of 46 bytes and a page of far more than 8 KiB.
const Stopped limited[] = {
    {"a WAV file", {1, 8192}, worded("msg_wavout_fwrite", "out/001_c.wav", 27), false},
    {"the page", {64, 1}, worded("msg_pageout_fwrite", "out/index.html", 27), true},
};

// The run stopped at the case's file with its message: no temporary file stays,
// and only whole files stand under the final names.
void expect_stopped_at(const Stopped& c, const Start& start) {
    SCOPED_TRACE(c.what);
    TempDir dir, capture;
    lay_out(dir, c.job);
    Running run = start_rom2wav(dir, capture, start);
    int wstatus = wait_end(run.pid);
    ASSERT_TRUE(WIFEXITED(wstatus)) << "ended by signal " << WTERMSIG(wstatus);
    EXPECT_EQ(WEXITSTATUS(wstatus), 1);
    std::string out = read_file(run.out_path);
    std::string tail = cp932(c.message);
    ASSERT_GE(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
    EXPECT_EQ(read_file(run.err_path), "");
    EXPECT_TRUE(tmp_files(dir / "out").empty());
    EXPECT_FALSE(dir.exists("out/index.html"));
    expect_only_whole_files(dir / "out", c.job);
    EXPECT_EQ(names_in(dir / "out").size(), c.page_only ? c.job.clips : 0u);
}

TEST(Rom2wavSafety, AFileSizeLimitGivesTheWritesMessage) {
    POSIX_ONLY("Windows has no file-size limit of this kind");
    Start start;
    start.file_limit = file_limit;
    for (const Stopped& c : limited) expect_stopped_at(c, start);
}

// ---- A close that fails ----

// The first WAV file's close fails; then, with the two WAV files closed well, the page's.
const Stopped closing[] = {
    {"a WAV file", {2, 64}, worded("msg_wavout_close", "out/001_c.wav", 5), false},
    {"the page", {2, 64}, worded("msg_pageout_close", "out/index.html", 5), true},
};

// A file that takes every write and fails only at its close is not renamed into place.
TEST(Rom2wavSafety, ACloseThatFailsGivesTheClosesMessageAndNoFile) {
    POSIX_ONLY("LD_PRELOAD reaches no Windows program");
    SKIP_ON_WASM(wasm_lacks::preload);
#ifdef FAIL_CLOSE
    for (const Stopped& c : closing) {
        Start start;
        // AddressSanitizer wants its runtime first, before the preloaded library.
        start.env = {std::string("LD_PRELOAD=") + FAIL_CLOSE, "ASAN_OPTIONS=verify_asan_link_order=0",
                     "FAIL_CLOSE_OF=~*.tmp", "FAIL_CLOSE_AFTER=" + std::to_string(c.page_only ? c.job.clips : 0)};
        expect_stopped_at(c, start);
    }
#else
    GTEST_SKIP() << "the fclose() that fails is built on Linux only";
#endif
}

// ---- The console a closed pipe ----

const Job console_job = {200, 64};

// As `rom2wav ... | head -c 10` once head has gone: the first write to the
// console ends the run by SIGPIPE, as any filter's would, between two files.
TEST(Rom2wavSafety, AClosedConsolePipeEndsTheRunBySigpipe) {
    POSIX_ONLY("Windows has no SIGPIPE");
    SKIP_ON_WASM(wasm_lacks::sigpipe);
    TempDir dir, capture;
    lay_out(dir, console_job);
    int pipe_fds[2];
    ASSERT_EQ(pipe(pipe_fds), 0);
    Start start;
    start.out_fd = pipe_fds[1];
    ASSERT_EQ(close(pipe_fds[0]), 0);
    Running run = start_rom2wav(dir, capture, start);
    ASSERT_EQ(close(pipe_fds[1]), 0);
    int wstatus = wait_end(run.pid);
    ASSERT_TRUE(WIFSIGNALED(wstatus));
    EXPECT_EQ(WTERMSIG(wstatus), SIGPIPE);
    EXPECT_EQ(read_file(run.err_path), "");
    EXPECT_TRUE(tmp_files(dir / "out").empty());
    EXPECT_FALSE(dir.exists("out/index.html"));
    expect_only_whole_files(dir / "out", console_job);
}

// Started with SIGPIPE ignored, the run cannot be told the console has gone
// until the end: it writes every file and ends with status 1.
TEST(Rom2wavSafety, AClosedConsolePipeWithSigpipeIgnoredEndsInStatus1) {
    POSIX_ONLY("Windows has no SIGPIPE");
    TempDir dir, capture;
    lay_out(dir, console_job);
    int pipe_fds[2];
    ASSERT_EQ(pipe(pipe_fds), 0);
    Start start;
    start.out_fd = pipe_fds[1];
    start.ignored = {SIGPIPE};
    ASSERT_EQ(close(pipe_fds[0]), 0);
    Running run = start_rom2wav(dir, capture, start);
    ASSERT_EQ(close(pipe_fds[1]), 0);
    int wstatus = wait_end(run.pid);
    ASSERT_TRUE(WIFEXITED(wstatus)) << "ended by signal " << WTERMSIG(wstatus);
    EXPECT_EQ(WEXITSTATUS(wstatus), 1);
    EXPECT_EQ(read_file(run.err_path), "");
    EXPECT_TRUE(tmp_files(dir / "out").empty());
    EXPECT_TRUE(dir.exists("out/index.html"));
    EXPECT_EQ(names_in(dir / "out").size(), console_job.clips + 1);
    expect_only_whole_files(dir / "out", console_job);
}

// ---- A signal mid-run ----

// Long enough that rom2wav is caught writing a file, on a loaded machine too:
// 100 files of 64 KiB.
const Job signal_job = {100, 32768};

// The folder's lock (~wav2rom.lock) stands beside them from the start.
bool has_final_wav(const std::string& folder) {
    for (const std::string& name : names_in(folder)) {
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".wav") == 0) return true;
    }
    return false;
}

// Stops the run at a moment when a temporary file stands in the folder, after a
// WAV file has been written; false when the run ended first, or a minute passed.
bool stop_while_writing(pid_t pid, const std::string& folder) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < deadline) {
        if (kill(pid, SIGSTOP) != 0) return false;
        int wstatus = 0;
        if (waitpid(pid, &wstatus, WUNTRACED) != pid || !WIFSTOPPED(wstatus)) return false;
        if (has_final_wav(folder) && !tmp_files(folder).empty()) return true;
        if (kill(pid, SIGCONT) != 0) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return false;
}

// The signals' numbers as the shell shows a run they ended: 128 + the number.
struct Caught {
    int sig;
    const char* name;
};

const Caught caught[] = {
    {SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}, {SIGPIPE, "SIGPIPE"}};

TEST(Rom2wavSafety, ASignalMidFileRemovesTheTemporaryFileAndEndsTheRunAsItWould) {
    POSIX_ONLY("Windows has no such signals; the README says what holds there");
    SKIP_ON_WASM(wasm_lacks::signals);
    TempDir dir;
    lay_out(dir, signal_job);
    for (const Caught& c : caught) {
        SCOPED_TRACE(c.name);
        TempDir capture;
        Running run = start_rom2wav(dir, capture, Start{});
        ASSERT_TRUE(stop_while_writing(run.pid, dir / "out")) << "the run ended before it was caught";
        ASSERT_EQ(kill(run.pid, c.sig), 0);
        ASSERT_EQ(kill(run.pid, SIGCONT), 0);
        int wstatus = wait_end(run.pid);
        ASSERT_TRUE(WIFSIGNALED(wstatus)) << "exited with status " << WEXITSTATUS(wstatus);
        EXPECT_EQ(WTERMSIG(wstatus), c.sig);
        EXPECT_EQ(read_file(run.err_path), "");
        EXPECT_TRUE(tmp_files(dir / "out").empty());
        EXPECT_FALSE(dir.exists("out/index.html"));
        expect_only_whole_files(dir / "out", signal_job);
        EXPECT_GE(names_in(dir / "out").size(), 1u);
        fs::remove_all(dir / "out");
        fs::create_directory(dir / "out");
    }
}

// A signal ignored when the run starts, as nohup leaves SIGHUP, stays ignored.
TEST(Rom2wavSafety, ASignalIgnoredAtTheStartStaysIgnored) {
    POSIX_ONLY("Windows has no SIGHUP");
    SKIP_ON_WASM(wasm_lacks::signals);
    TempDir dir, capture;
    lay_out(dir, signal_job);
    Start start;
    start.ignored = {SIGHUP};
    Running run = start_rom2wav(dir, capture, start);
    ASSERT_TRUE(stop_while_writing(run.pid, dir / "out")) << "the run ended before it was caught";
    ASSERT_EQ(kill(run.pid, SIGHUP), 0);
    ASSERT_EQ(kill(run.pid, SIGCONT), 0);
    int wstatus = wait_end(run.pid);
    ASSERT_TRUE(WIFEXITED(wstatus)) << "ended by signal " << WTERMSIG(wstatus);
    EXPECT_EQ(WEXITSTATUS(wstatus), 0);
    EXPECT_EQ(read_file(run.err_path), "");
    EXPECT_EQ(names_in(dir / "out").size(), signal_job.clips + 1);
    expect_only_whole_files(dir / "out", signal_job);
}

// ---- The folder swapped during the run ----

// In a child process of its own, until killed: the folder renamed away and a link
// to another folder put under its name, then the folder put back, over and over.
[[noreturn]] void swap_forever(const char* folder, const char* away, const char* other) {
    for (;;) {
        if (rename(folder, away) == 0) {
            if (symlink(other, folder) == 0) unlink(folder);
            rename(away, folder);
        }
    }
}

// True once the file stands there; false when the run ended first, or a minute passed.
bool wait_for(const std::string& path, pid_t pid) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!fs::exists(path)) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return false;
        }
        int wstatus = 0;
        if (waitpid(pid, &wstatus, WNOHANG) == pid) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// Puts the folder back under its name, wherever the swapper left it.
void restore(const std::string& folder, const std::string& away) {
    if (fs::is_symlink(folder)) fs::remove(folder);
    if (fs::exists(away)) fs::rename(away, folder);
}

const Job swap_job = {2000, 16};

// The swapping starts once the run has opened the folder and written into it: a
// link there at the start would be followed, as a link named as the folder is.
TEST(Rom2wavSafety, AFolderSwappedForALinkDuringTheRunKeepsEveryFile) {
    POSIX_ONLY("Windows takes the folder's path again for each file; the README says so");
    SKIP_ON_WASM(wasm_lacks::folder_by_path);
    TempDir dir, capture;
    lay_out(dir, swap_job);
    fs::create_directory(dir / "other");
    std::string folder = dir / "out", away = dir / "out.away", other = dir / "other";
    Running run = start_rom2wav(dir, capture, Start{});
    ASSERT_TRUE(wait_for(folder + "/" + wav_name(1), run.pid)) << read_file(run.out_path);
    pid_t swapper = fork();
    ASSERT_GE(swapper, 0);
    if (swapper == 0) swap_forever(folder.c_str(), away.c_str(), other.c_str());
    int wstatus = wait_end(run.pid);
    kill(swapper, SIGKILL);
    waitpid(swapper, nullptr, 0);
    restore(folder, away);
    ASSERT_TRUE(WIFEXITED(wstatus)) << "ended by signal " << WTERMSIG(wstatus);
    std::string out = read_file(run.out_path);
    EXPECT_EQ(WEXITSTATUS(wstatus), 0) << out.substr(out.size() > 300 ? out.size() - 300 : 0);
    EXPECT_EQ(read_file(run.err_path), "");
    EXPECT_TRUE(fs::is_empty(other));
    EXPECT_EQ(names_in(folder).size(), swap_job.clips + 1);
    EXPECT_TRUE(fs::exists(folder + "/index.html"));
    expect_only_whole_files(folder, swap_job);
    EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"o.hex", "s.txt", "out", "other"}));
}

}  // namespace
