// A run killed outright leaves its temporaries (.wav2rom-N.tmp): the next run
// into the same folder removes each that is a plain file no run holds, and no
// other entry, whatever its name. The run itself is as it would have been.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>

#include "convert_run.hpp"
#include "folder_state.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"

namespace {

namespace fs = std::filesystem;

const std::string dead_name = ".wav2rom-0123456789abcdef.tmp";
const std::string dead_bytes = ":1000000000FF8040FFFFFFFF";  // half a record, as a kill leaves it

struct Entry {
    const char* what;                               // the row's name
    std::string name;                               // what the row lays beside the outputs
    std::function<void(const std::string&)> make;  // given its path
    bool removed;
    bool posix_only;  // links, FIFOs and permissions
};

void PrintTo(const Entry& row, std::ostream* os) { *os << row.what; }

void plain(const std::string& path) { write_file(path, dead_bytes); }

class BesideTheOutputs : public ::testing::TestWithParam<Entry> {};

// The outputs are yesterday's files, replaced through temporaries; then again
// with names under which nothing stands, made new.
TEST_P(BesideTheOutputs, OnlyADeadRunsTemporaryGoes) {
    const Entry& row = GetParam();
    if (row.posix_only && wav2rom_on_windows()) GTEST_SKIP() << "a case of Linux files";
    const Reference ref = reference(mono8(std::string("\x00\xFF\x80\x40", 4)));
    for (const std::vector<std::string>& outputs :
         {std::vector<std::string>{"voice.hex", "voice.txt"}, {"new.hex", "new.txt"}}) {
        SCOPED_TRACE(outputs[0]);
        TempDir dir;
        dir.write("a.wav", mono8(std::string("\x00\xFF\x80\x40", 4)));
        dir.write("list.txt", "a.wav\n");
        dir.write("voice.hex", old_image);
        dir.write("voice.txt", old_script);
        fs::create_directory(dir / "sub");
        row.make(dir / row.name);
        auto expected = folder_state(dir.path());
        if (row.removed) expected.erase(row.name);
        expected[outputs[0]] = ref.hex;
        expected[outputs[1]] = ref.script;
        const auto sub_before = folder_state(dir / "sub");
        ToolResult r = run_wav2rom({outputs[0], outputs[1], "list.txt", "8000", "8"}, dir.path());
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, ref.console);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(folder_state(dir.path()), expected);
        EXPECT_EQ(folder_state(dir / "sub"), sub_before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BesideTheOutputs,
    ::testing::Values(
        Entry{"ADeadRunsTemporary", dead_name, plain, true, false},
        Entry{"AnEmptyOne", ".wav2rom-fedcba9876543210.tmp",
              [](const std::string& p) { write_file(p, ""); }, true, false},
        // Linux takes it: it has permissions. Windows makes its temporaries
        // read-only until they are locked, and never takes a read-only one.
        Entry{"AReadOnlyOne", dead_name,
              [](const std::string& p) {
                  plain(p);
                  fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
              },
              !wav2rom_on_windows(), false},
        // Made by a run killed before it took its lock: a temporary has no
        // permissions until then, so one without is never taken for a dead run's.
        Entry{"OneWithoutPermissions", dead_name,
              [](const std::string& p) {
                  plain(p);
                  fs::permissions(p, fs::perms::none);
              },
              false, true},
        Entry{"AFolder", dead_name, [](const std::string& p) { fs::create_directory(p); }, false, false},
        Entry{"ALinkToAnOutput", dead_name, [](const std::string& p) { fs::create_symlink("voice.txt", p); },
              false, true},
        Entry{"ALinkToAFile", dead_name,
              [](const std::string& p) {
                  write_file(p + ".target", dead_bytes);
                  fs::create_symlink(fs::path(p).filename().string() + ".target", p);
              },
              false, true},
        Entry{"ALinkToNothing", dead_name, [](const std::string& p) { fs::create_symlink("nowhere", p); },
              false, true},
        Entry{"AFifo", dead_name, [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
              false, true},
        Entry{"OneInAnotherFolder", "sub/" + dead_name, plain, false, false},
        Entry{"FifteenDigits", ".wav2rom-0123456789abcde.tmp", plain, false, false},
        Entry{"SeventeenDigits", ".wav2rom-0123456789abcdef0.tmp", plain, false, false},
        Entry{"UpperCaseDigits", ".wav2rom-0123456789ABCDEF.tmp", plain, false, false},
        Entry{"NotADigit", ".wav2rom-0123456789abcdeg.tmp", plain, false, false},
        Entry{"MoreAfterTmp", ".wav2rom-0123456789abcdef.tmp.txt", plain, false, false},
        Entry{"TmpCut", ".wav2rom-0123456789abcdef.tm", plain, false, false},
        Entry{"NoDot", "wav2rom-0123456789abcdef.tmp", plain, false, false},
        Entry{"RomfixsTemporary", "~0.tmp", plain, false, false}),
    [](const ::testing::TestParamInfo<Entry>& info) { return std::string(info.param.what); });

}  // namespace
