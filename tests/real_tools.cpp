#include "real_tools.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

bool tool_installed(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return true;
    }
    return false;
}

bool in_ci() {
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

namespace {

[[noreturn]] void exec_in(const std::string& folder, std::vector<std::string> argv,
                          const std::string& out, const std::string& err) {
    setpgid(0, 0);  // the whole group is killed at the time limit
    int out_fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err_fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int null_fd = open("/dev/null", O_RDONLY);
    if (out_fd < 0 || err_fd < 0 || null_fd < 0 || chdir(folder.c_str()) != 0 ||
        dup2(null_fd, 0) < 0 || dup2(out_fd, 1) < 0 || dup2(err_fd, 2) < 0) {
        _exit(127);
    }
    std::vector<char*> args;
    for (std::string& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
}

}  // namespace

ToolResult run_limited(const std::vector<std::string>& argv, const std::string& folder,
                       int limit_seconds) {
    TempDir capture;
    std::string out = capture / "stdout", err = capture / "stderr";
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) exec_in(folder, argv, out, err);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limit_seconds);
    int wstatus = 0;
    for (;;) {
        pid_t done = waitpid(pid, &wstatus, WNOHANG);
        if (done == pid) break;
        if (done < 0 && errno != EINTR) throw std::runtime_error("waitpid failed");
        if (std::chrono::steady_clock::now() > deadline) {
            kill(-pid, SIGKILL);
            kill(pid, SIGKILL);
            while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
            }
            return {status_timed_out, read_file(out), read_file(err)};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    int status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    return {status, read_file(out), read_file(err)};
}

ToolResult run_wav2rom_limited(const std::vector<std::string>& args, const std::string& folder,
                               int limit_seconds) {
    std::vector<std::string> argv;
    if (const char* runner = std::getenv("TOOL_RUNNER")) {
        std::istringstream words(runner);
        for (std::string word; words >> word;) argv.push_back(word);
    }
    argv.push_back(tool_path("WAV2ROM"));
    argv.insert(argv.end(), args.begin(), args.end());
    return run_limited(argv, folder, limit_seconds);
}

std::string hex_read_back(const TempDir& dir, const std::string& hex_name) {
    ToolResult objcopy = run_limited(
        {"objcopy", "-I", "ihex", "-O", "binary", hex_name, hex_name + ".objcopy.bin"}, dir.path());
    EXPECT_EQ(objcopy.status, 0) << objcopy.err;
    EXPECT_EQ(objcopy.err, "");
    ToolResult srec = run_limited({"srec_cat", hex_name, "-intel", "-o", "-", "-binary"}, dir.path());
    EXPECT_EQ(srec.status, 0) << srec.err;
    EXPECT_EQ(srec.err, "");
    // objcopy writes nothing at all for a file without data records.
    std::string bytes = dir.exists(hex_name + ".objcopy.bin") ? dir.read(hex_name + ".objcopy.bin") : "";
    EXPECT_TRUE(bytes == srec.out) << "objcopy read " << bytes.size() << " bytes, srec_cat "
                                   << srec.out.size();
    return bytes;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}
