/*
 * Starts a tool in a child process with the write-holding shim preloaded, then polls for the mark
 * file that the shim makes once it holds. Arguments and environment are made ready in the parent,
 * the child only sets up its process state and execs, and the parent watches for the mark, an
 * early end or the deadline.
 */
#include "held_run.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "wasm_differences.hpp"

extern char** environ;

namespace {

// Built before the fork: only async-signal-safe calls come between it and exec.
std::vector<std::string> held_environment(const std::string& mark) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string var = *e;
        // The tester's own values are dropped before the new ones are added, since with a name
        // present twice it would be up to the reader which one counts.
        if (var.rfind("WAV2ROM_CONSOLE=", 0) != 0 && var.rfind("WAV2ROM_LANG=", 0) != 0 &&
            var.rfind("LD_PRELOAD=", 0) != 0 && var.rfind("NODE_OPTIONS=", 0) != 0 &&
            var.rfind("ASAN_OPTIONS=", 0) != 0) {
            env.push_back(var);
        }
    }
    env.push_back("WAV2ROM_CONSOLE=cp932");
    env.push_back("WAV2ROM_LANG=ja");
    env.push_back(std::string("LD_PRELOAD=") + HOLD_IN_WRITE);
    // The WebAssembly build's writes are node's: the same hold, in JavaScript.
    if (wav2rom_on_wasm()) env.push_back(std::string("NODE_OPTIONS=--require=") + HOLD_IN_WRITE_JS);
    env.push_back("HOLD_MARK=" + mark);
    // The shim comes before a sanitizer's runtime.
    env.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
    return env;
}

// The pointers borrow the strings' storage, so words must outlive them unchanged. execve needs the
// closing null.
std::vector<char*> pointers(std::vector<std::string>& words) {
    std::vector<char*> p;
    for (std::string& w : words) p.push_back(w.data());
    p.push_back(nullptr);
    return p;
}

[[noreturn]] void become(const char* folder, char* const* argv, char* const* envp, int out_fd,
                         int err_fd) {
    // Some signals, such as SIGQUIT, dump core by default; a zero limit keeps that file from being
    // written.
    struct rlimit no_core = {0, 0};
    sigset_t none;
    sigemptyset(&none);
    int null_fd = open("/dev/null", O_RDONLY);
    if (null_fd < 0 || chdir(folder) != 0 || setrlimit(RLIMIT_CORE, &no_core) != 0 ||
        sigprocmask(SIG_SETMASK, &none, nullptr) != 0 || dup2(null_fd, 0) < 0 ||
        dup2(out_fd, 1) < 0 || dup2(err_fd, 2) < 0) {
        // _exit skips the exit handlers and the stdio buffers copied from the parent, which exit
        // would run and flush a second time.
        _exit(127);
    }
    // Ignored signals stay ignored across exec, so each is put back to its default. The calls for
    // SIGKILL and SIGSTOP just fail, and that is harmless.
    for (int sig = 1; sig < NSIG; ++sig) signal(sig, SIG_DFL);
    execve(argv[0], argv, envp);
    _exit(127);
}

}  // namespace

HeldRun start_held(const std::string& tool, const std::vector<std::string>& args,
                   const std::string& folder, const TempDir& capture) {
    std::string mark = capture / "held";
    std::vector<std::string> words = {tool};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<std::string> env = held_environment(mark);
    std::vector<char*> argv = pointers(words), envp = pointers(env);
    HeldRun run;
    run.out_path = capture / "stdout";
    // Close-on-exec takes this descriptor away from the tool; the copy dup2 makes at 1 stays open.
    int out_fd = open(run.out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    int err_fd = open((capture / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (out_fd < 0 || err_fd < 0) {
        ADD_FAILURE() << "cannot open the capture files";
        return run;
    }
    pid_t pid = fork();
    if (pid == 0) become(folder.c_str(), argv.data(), envp.data(), out_fd, err_fd);
    close(out_fd);
    close(err_fd);
    if (pid < 0) {
        ADD_FAILURE() << "fork failed";
        return run;
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!std::filesystem::exists(mark)) {
        int wstatus = 0;
        // WNOHANG keeps the poll going while the child lives; a child that has ended is reaped
        // here.
        if (waitpid(pid, &wstatus, WNOHANG) == pid) {
            ADD_FAILURE() << "the run ended before it was held: " << read_file(run.out_path);
            return run;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            ADD_FAILURE() << "the run was not held within a minute";
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Set only once the run is held, so each earlier return leaves -1. From here the caller has to
    // end the process and wait for it.
    run.pid = pid;
    return run;
}
