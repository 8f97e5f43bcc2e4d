// One run per folder: romfix and rom2wav hold the folder's lock for the whole
// run. A second run into a folder that a held run writes into is refused and
// changes nothing; a run killed outright leaves a lock the next run takes
// over, removing the temporary file the lock recorded and no other; whatever
// stands under the lock's name and is no lock is refused, untouched.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <set>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "folder_state.hpp"
#include "folder_tools.hpp"
#include "held_run.hpp"
#include "tool_run.hpp"
#include "wasm_differences.hpp"
#include "wording.hpp"

namespace fs = std::filesystem;

namespace {

const std::string lock_file = "out/~wav2rom.lock";

ToolResult run_in(const FolderTool& tool, const TempDir& dir) {
    return run_tool(tool_path(tool.variable), tool.args, dir.path());
}

// A run that ends well leaves its outputs and keep.txt, and neither a
// temporary file nor the lock.
void expect_complete(const FolderTool& tool, const TempDir& dir, const ToolResult& r) {
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.err, "");
    std::set<std::string> expected(tool.outputs.begin(), tool.outputs.end());
    expected.insert("keep.txt");
    EXPECT_EQ(names_in(dir / "out"), expected);
    EXPECT_EQ(dir.read("out/keep.txt"), "the user's own file\n");
}

struct Pair {
    const FolderTool& first;   // held mid-write
    const FolderTool& second;  // started meanwhile
};

std::vector<Pair> pairs() {
    return {{rom2wav_in_folder(), rom2wav_in_folder()},
            {romfix_in_folder(), romfix_in_folder()},
            {rom2wav_in_folder(), romfix_in_folder()},
            {romfix_in_folder(), rom2wav_in_folder()}};
}

bool both_built(const Pair& p) { return built(p.first) && built(p.second); }

// The second run is refused with its own text and changes nothing; once the
// first is killed outright, its lock and temporary file stay, and the second
// run takes the folder over.
TEST(FolderLock, ASecondRunIntoAHeldFolderIsRefusedAndTakesItOverOnceTheFirstIsKilled) {
    SKIP_ON_WASM(wasm_lacks::folder_lock);
    for (const Pair& p : pairs()) {
        SCOPED_TRACE(std::string(p.first.name) + " held, then " + p.second.name);
        if (!both_built(p)) continue;
        TempDir dir, capture;
        lay_out_both(dir);
        HeldRun held = start_held(tool_path(p.first.variable), p.first.args, dir.path(), capture);
        ASSERT_GT(held.pid, 0);
        std::map<std::string, std::string> while_held = folder_state(dir / "out");
        ASSERT_TRUE(dir.exists(lock_file));
        ASSERT_TRUE(dir.exists("out/~0.tmp"));

        ToolResult refused = run_in(p.second, dir);
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.out, said(p.second.busy, "out"));
        EXPECT_EQ(refused.err, "");
        EXPECT_EQ(folder_state(dir / "out"), while_held);

        ASSERT_EQ(kill(held.pid, SIGKILL), 0);
        int wstatus = wait_end(held.pid);
        ASSERT_TRUE(WIFSIGNALED(wstatus));
        EXPECT_EQ(folder_state(dir / "out"), while_held);

        expect_complete(p.second, dir, run_in(p.second, dir));
    }
}

// A run's lock goes at its end, however it ends short of being killed.
TEST(FolderLock, ARunThatFailsLetsTheFolderGo) {
    for (const FolderTool* tool : {&rom2wav_in_folder(), &romfix_in_folder()}) {
        SCOPED_TRACE(tool->name);
        if (!built(*tool)) continue;
        TempDir dir;
        lay_out_both(dir);
        dir.write("o.hex", ":00000001FF\r\n");  // for rom2wav, an empty image the script runs past
        dir.write("l.txt", "c.wav\r\nmissing.wav\r\n");  // for romfix, a clip not fixed, no list
        ToolResult r = run_in(*tool, dir);
        EXPECT_EQ(r.status, 1) << r.out;
        EXPECT_FALSE(dir.exists(lock_file));
        EXPECT_FALSE(dir.exists("out/~0.tmp"));
    }
}

// What a dead run left, and what the user put beside it since.
struct Left {
    const char* what;
    bool replace_recorded;  // the recorded name now holds a file of the user's
};

const Left lefts[] = {
    {"the recorded temporary still the dead run's", false},
    {"a file of the user's since put under the recorded name", true},
};

// A run killed outright leaves ~0.tmp, recorded in its lock; the user adds
// ~1.tmp, which no lock recorded. The next run removes ~0.tmp only when it is
// still the very file the lock recorded.
TEST(FolderLock, TakingOverADeadRunsLockRemovesOnlyTheTemporaryItRecorded) {
    for (const FolderTool* tool : {&rom2wav_in_folder(), &romfix_in_folder()}) {
        if (!built(*tool)) continue;
        for (const Left& left : lefts) {
            SCOPED_TRACE(std::string(tool->name) + ": " + left.what);
            TempDir dir, capture;
            lay_out_both(dir);
            HeldRun held = start_held(tool_path(tool->variable), tool->args, dir.path(), capture);
            ASSERT_GT(held.pid, 0);
            ASSERT_EQ(kill(held.pid, SIGKILL), 0);
            wait_end(held.pid);
            ASSERT_TRUE(dir.exists("out/~0.tmp"));
            ASSERT_TRUE(dir.exists(lock_file));
            dir.write("out/~1.tmp", "the user's, never recorded\n");
            if (left.replace_recorded) {
                // Made before the old one goes, so that it cannot take its inode.
                dir.write("out/new", "the user's, under the recorded name\n");
                fs::rename(dir / "out/new", dir / "out/~0.tmp");
            }
            std::map<std::string, std::string> users = folder_state(dir / "out");
            users.erase("~wav2rom.lock");
            ToolResult r = run_in(*tool, dir);
            EXPECT_EQ(r.status, 0) << r.out;
            std::map<std::string, std::string> after = folder_state(dir / "out");
            EXPECT_FALSE(after.count("~wav2rom.lock"));
            for (const std::string& output : tool->outputs) after.erase(output);
            if (!left.replace_recorded) users.erase("~0.tmp");
            EXPECT_EQ(after, users);
        }
    }
}

// ---- What stands under the lock's name ----

struct Standing {
    const char* what;
    void (*make)(const TempDir& dir);
    int err;  // the lock's errno; 0: a lock, taken over
};

const Standing standing[] = {
    {"a file of the user's", [](const TempDir& d) { d.write(lock_file, "my notes\n"); }, EEXIST},
    {"a link to a file outside",
     [](const TempDir& d) { fs::create_symlink("../outside.txt", d / lock_file); }, ELOOP},
    {"a FIFO", [](const TempDir& d) { ASSERT_EQ(mkfifo((d / lock_file).c_str(), 0600), 0); },
     EEXIST},
    {"a folder", [](const TempDir& d) { fs::create_directory(d / lock_file); }, EISDIR},
    {"an empty file, as a run leaves that dies making its lock",
     [](const TempDir& d) { d.write(lock_file, ""); }, 0},
};

TEST(FolderLock, WhatStandsUnderTheLocksNameIsRefusedUnlessItIsALock) {
    for (const FolderTool* tool : {&rom2wav_in_folder(), &romfix_in_folder()}) {
        if (!built(*tool)) continue;
        for (const Standing& c : standing) {
            SCOPED_TRACE(std::string(tool->name) + ": " + c.what);
            TempDir dir;
            lay_out_both(dir);
            dir.write("outside.txt", "outside\n");
            c.make(dir);
            std::map<std::string, std::string> before = folder_state(dir / "out");
            ToolResult r = run_in(*tool, dir);
            if (c.err == 0) {
                expect_complete(*tool, dir, r);
                continue;
            }
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.out, said(tool->lock, "out/~wav2rom.lock", c.err));
            EXPECT_EQ(folder_state(dir / "out"), before);
            EXPECT_EQ(dir.read("outside.txt"), "outside\n");
        }
    }
}

}  // namespace
