// wav2rom held in its first write to a temporary file (tests/shims/hold_in_write.cpp
// preloaded), both temporaries standing: killed outright, it leaves them, and
// the next run into the folder removes them; while it lives, a run beside it
// leaves them as they are, and a signal that ends it still removes them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <map>
#include <string>
#include <vector>

#include "convert_run.hpp"
#include "folder_state.hpp"
#include "held_run.hpp"
#include "tool_run.hpp"
#include "wasm_differences.hpp"
#include "wav_writer.hpp"

namespace {

const std::vector<std::string> usual = {"voice.hex", "voice.txt", "list.txt", "8000", "8"};

std::string clip() { return mono8(std::string("\x00\xFF\x80\x40", 4)); }

void lay_out(const TempDir& dir) {
    dir.write("a.wav", clip());
    dir.write("list.txt", "a.wav\n");
    dir.write("voice.hex", old_image);
    dir.write("voice.txt", old_script);
}

// The folder's temporaries, each with its bytes.
std::map<std::string, std::string> temporaries(const TempDir& dir) {
    std::map<std::string, std::string> found;
    for (const auto& [name, what] : folder_state(dir.path())) {
        if (name.rfind(".wav2rom-", 0) == 0) found[name] = what;
    }
    return found;
}

// The next run's outputs: yesterday's files again, or new names in the same folder.
const std::vector<std::vector<std::string>> next_runs = {
    usual, {"new.hex", "new.txt", "list.txt", "8000", "8"}};

TEST(KilledRuns, LeaveTemporariesThatTheNextRunRemoves) {
    const Reference ref = reference(clip());
    for (const std::vector<std::string>& next : next_runs) {
        SCOPED_TRACE(next[0]);
        TempDir dir, capture;
        lay_out(dir);
        HeldRun run = start_held(tool_path("WAV2ROM"), usual, dir.path(), capture);
        ASSERT_GT(run.pid, 0);
        ASSERT_EQ(kill(run.pid, SIGKILL), 0);
        int wstatus = wait_end(run.pid);
        ASSERT_TRUE(WIFSIGNALED(wstatus) && WTERMSIG(wstatus) == SIGKILL);
        ASSERT_EQ(temporaries(dir).size(), 2u) << "nothing left for the next run to remove";
        EXPECT_EQ(dir.read("voice.hex"), old_image);
        EXPECT_EQ(dir.read("voice.txt"), old_script);

        ToolResult r = run_wav2rom(next, dir.path());
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, ref.console);
        EXPECT_EQ(r.err, "");
        auto expected = std::map<std::string, std::string>{
            {"a.wav", clip()}, {"list.txt", "a.wav\n"}, {"voice.hex", old_image}, {"voice.txt", old_script}};
        expected[next[0]] = ref.hex;
        expected[next[1]] = ref.script;
        EXPECT_EQ(folder_state(dir.path()), expected);
    }
}

// The held run's temporaries stay through a complete run beside it; ended by
// SIGTERM, it removes them itself and leaves the other run's files be.
TEST(LiveRuns, KeepTheirTemporariesThroughARunBeside) {
    SKIP_ON_WASM(wasm_lacks::signals);
    const Reference ref = reference(clip());
    for (const std::vector<std::string>& beside : next_runs) {
        SCOPED_TRACE(beside[0]);
        TempDir dir, capture;
        lay_out(dir);
        HeldRun run = start_held(tool_path("WAV2ROM"), usual, dir.path(), capture);
        ASSERT_GT(run.pid, 0);
        const auto held = temporaries(dir);
        ASSERT_EQ(held.size(), 2u);

        ToolResult r = run_wav2rom(beside, dir.path());
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, ref.console);
        EXPECT_EQ(temporaries(dir), held);

        ASSERT_EQ(kill(run.pid, SIGTERM), 0);
        int wstatus = wait_end(run.pid);
        EXPECT_TRUE(WIFSIGNALED(wstatus) && WTERMSIG(wstatus) == SIGTERM);
        EXPECT_EQ(temporaries(dir), (std::map<std::string, std::string>{}));
        EXPECT_EQ(dir.read(beside[0]), ref.hex);
        EXPECT_EQ(dir.read(beside[1]), ref.script);
    }
}

}  // namespace
