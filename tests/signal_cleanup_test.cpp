// Every signal that can be caught and would end a run, sent to romfix and to
// rom2wav held in the middle of writing their first file: the temporary file
// and the folder's lock go, the run ends by that very signal, and every file
// that stood in the folder before stays as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "folder_state.hpp"
#include "folder_tools.hpp"
#include "held_run.hpp"
#include "tool_run.hpp"
#include "wasm_differences.hpp"

namespace {

struct Sent {
    int sig;
    const char* name;
};

// The real-time signals' numbers are the C library's, known at run time.
std::vector<Sent> signals_sent() {
    return {{SIGINT, "SIGINT"},       {SIGTERM, "SIGTERM"},     {SIGHUP, "SIGHUP"},
            {SIGPIPE, "SIGPIPE"},     {SIGQUIT, "SIGQUIT"},     {SIGUSR1, "SIGUSR1"},
            {SIGUSR2, "SIGUSR2"},     {SIGALRM, "SIGALRM"},     {SIGVTALRM, "SIGVTALRM"},
            {SIGPROF, "SIGPROF"},     {SIGXCPU, "SIGXCPU"},     {SIGPWR, "SIGPWR"},
            {SIGSTKFLT, "SIGSTKFLT"}, {SIGRTMIN, "SIGRTMIN"},   {SIGRTMAX, "SIGRTMAX"}};
}

void expect_clean_end(const FolderTool& tool, const Sent& sent) {
    SCOPED_TRACE(std::string(tool.name) + " " + sent.name);
    TempDir dir, capture;
    lay_out_both(dir);
    dir.write("out/" + tool.outputs[0], "yesterday's file under the first output's name\n");
    std::map<std::string, std::string> before = folder_state(dir / "out");
    HeldRun run = start_held(tool_path(tool.variable), tool.args, dir.path(), capture);
    ASSERT_GT(run.pid, 0);
    ASSERT_TRUE(dir.exists("out/~0.tmp")) << "held with no temporary file to remove";
    ASSERT_EQ(kill(run.pid, sent.sig), 0);
    int wstatus = wait_end(run.pid);
    ASSERT_TRUE(WIFSIGNALED(wstatus)) << "exited with status " << WEXITSTATUS(wstatus);
    EXPECT_EQ(WTERMSIG(wstatus), sent.sig);
    EXPECT_EQ(folder_state(dir / "out"), before);
    EXPECT_EQ(read_file(capture / "stderr"), "");
}

TEST(SignalCleanup, EverySignalThatEndsRom2wavLeavesTheFolderAsItWas) {
    SKIP_ON_WASM(wasm_lacks::signals);
    for (const Sent& sent : signals_sent()) expect_clean_end(rom2wav_in_folder(), sent);
}

TEST(SignalCleanup, EverySignalThatEndsRomfixLeavesTheFolderAsItWas) {
    SKIP_ON_WASM(wasm_lacks::signals);
    if (!built(romfix_in_folder())) GTEST_SKIP() << "romfix is not built here";
    for (const Sent& sent : signals_sent()) expect_clean_end(romfix_in_folder(), sent);
}

}  // namespace
