// romfix.exe under Wine against the native romfix on the same clips: the same
// files, of the same sample counts, every sample within 1 LSB. soxr's float
// results may differ between the builds in the last bit, so no more is asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "romfix_run.hpp"
#include "signals.hpp"
#include "tool_run.hpp"

namespace {

std::string env_path(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// romfix.exe, or the test is skipped (failed in CI) with the reason.
bool windows_romfix(std::string& exe) {
    exe = env_path("ROMFIX_WINDOWS");
    return tool_installed("wine") && !exe.empty() && std::filesystem::exists(exe);
}

TEST(WindowsRomfix, WritesTheSameSamplesWithinOneLsb) {
    std::string windows, native = env_path("ROMFIX_NATIVE");
    if (!windows_romfix(windows)) {
        if (in_ci()) FAIL() << "no romfix.exe to test under Wine";
        GTEST_SKIP() << "no romfix.exe: the Windows build found no libsndfile and libsoxr";
    }
    struct Clip {
        const char* name;
        std::string bytes;
    } clips[] = {
        {"stereo44.wav", tone_wav(44100, 2, 44100 / 2, {{1000, 0.6}})},
        {"mono22.wav", tone_wav(22050, 1, 22050 / 3, {{440, 0.6}})},
        {"mono48.wav", tone_wav(48000, 1, 4800, {{3000, 0.6}})},
        {"same8k.wav", tone_wav(8000, 1, 800, {{500, 0.6}})},  // taken as it is: copied byte for byte
    };
    TempDir native_dir, windows_dir;
    std::string list;
    for (const Clip& c : clips) {
        native_dir.write(c.name, c.bytes);
        windows_dir.write(c.name, c.bytes);
        list += std::string(c.name) + "\r\n";
    }
    native_dir.write("list.txt", list);
    windows_dir.write("list.txt", list);
    const std::vector<std::string> args = {"list.txt", "8000", "out"};
    std::vector<std::string> native_argv = {native};
    native_argv.insert(native_argv.end(), args.begin(), args.end());
    ToolResult n = run_limited(native_argv, native_dir.path());
    ToolResult w = run_tool(windows, args, windows_dir.path());
    ASSERT_EQ(n.status, 0) << n.out;
    ASSERT_EQ(w.status, 0) << w.out;
    EXPECT_EQ(names_in(windows_dir / "out"), names_in(native_dir / "out"));
    for (const std::string& file : names_in(native_dir / "out")) {
        if (file == "list.txt") continue;
        SCOPED_TRACE(file);
        std::string a = native_dir.read("out/" + file), b = windows_dir.read("out/" + file);
        ASSERT_EQ(b.size(), a.size()) << "another sample count";
        EXPECT_EQ(b.substr(0, 44), a.substr(0, 44));
        std::vector<std::int16_t> sa = fixed_samples(a, 8000), sb = fixed_samples(b, 8000);
        int worst = 0;
        for (std::size_t i = 0; i < sa.size(); ++i) worst = std::max(worst, std::abs(sa[i] - sb[i]));
        EXPECT_LE(worst, 1) << "samples differ by " << worst << " LSB";
    }
    EXPECT_EQ(windows_dir.read("out/same8k_8000.wav"), clips[3].bytes);
}

struct CaseCase {
    const char* label;
    bool japanese;                    // run in the Wine of code page 932, else of 1252
    std::string list;                 // the list's bytes, in the code page
    std::vector<std::string> clips;   // the clips' names as Wine keeps them on Linux (UTF-8)
    const char* folder;
    std::set<std::string> added;      // in the folder (UTF-8), besides list.txt
    std::string new_list;             // its bytes, in the code page
};

// NTFS takes names that differ only in case for one, beyond ASCII too (Ä and
// ä in code page 1252, Ａ and ａ in 932): each clip still gets a file of its
// own, and an input of another case is never replaced. Every file in the
// folder is compared before and after.
TEST(WindowsRomfix, NamesOfAnotherCaseAreOneName) {
    std::string windows;
    if (!windows_romfix(windows)) {
        if (in_ci()) FAIL() << "no romfix.exe to test under Wine";
        GTEST_SKIP() << "no romfix.exe: the Windows build found no libsndfile and libsoxr";
    }
    const CaseCase cases[] = {
        {"Cp1252", false, "\xC4.wav\n\xE4.wav\n", {"Ä.wav", "ä.wav"}, "out", {"Ä_8000.wav", "2_ä_8000.wav"},
         "out/\xC4_8000.wav\nout/2_\xE4_8000.wav\n"},
        {"Cp932", true, "\x82\x60.wav\n\x82\x81.wav\n", {"Ａ.wav", "ａ.wav"}, "out", {"Ａ_8000.wav", "2_ａ_8000.wav"},
         "out/\x82\x60_8000.wav\nout/2_\x82\x81_8000.wav\n"},
        {"AnInputOfAnotherCase", false, "\xE4.wav\n\xC4_8000.wav\n", {"ä.wav", "Ä_8000.wav"}, ".",
         {"2_ä_8000.wav", "Ä_8000_8000.wav"}, "./2_\xE4_8000.wav\n./\xC4_8000_8000.wav\n"},
    };
    const char* japanese = std::getenv("JAPANESE_TOOL_RUNNER");
    for (const CaseCase& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.japanese && (!japanese || !*japanese)) {
            if (in_ci()) ADD_FAILURE() << "no Japanese Wine (JAPANESE_TOOL_RUNNER)";
            continue;
        }
        TempDir dir;
        for (std::size_t k = 0; k < c.clips.size(); ++k) {
            dir.write(c.clips[k], tone_wav(16000, 1, 1600, {{500.0 + 300.0 * static_cast<double>(k), 0.5}}));
        }
        dir.write("l.txt", c.list);
        std::set<std::string> before = names_in(dir.path());
        std::vector<std::string> inputs;
        for (const std::string& name : before) inputs.push_back(dir.read(name));
        const std::vector<std::string> args = {"l.txt", "8000", c.folder};
        ToolResult r = c.japanese ? run_tool_through(japanese, windows, args, dir.path(), 120)
                                  : run_tool(windows, args, dir.path());
        EXPECT_EQ(r.status, 0) << r.out;
        std::size_t k = 0;
        for (const std::string& name : before) {
            EXPECT_TRUE(dir.exists(name) && dir.read(name) == inputs[k]) << name << " changed";
            ++k;
        }
        std::string out = std::string(c.folder) == "." ? dir.path() : dir / c.folder;
        std::set<std::string> expected = c.added;
        expected.insert("list.txt");
        if (out == dir.path()) expected.insert(before.begin(), before.end());
        std::set<std::string> there = names_in(out);
        EXPECT_EQ(there, expected);
        if (there.count("list.txt")) {
            EXPECT_EQ(read_file(out + "/list.txt"), c.new_list);
        }
        std::set<std::string> made;
        for (const std::string& name : c.added) {
            if (there.count(name)) made.insert(read_file(out + "/" + name));
        }
        EXPECT_EQ(made.size(), c.added.size()) << "two clips, one file's bytes";
    }
}

// A Japanese Windows reads a folder's name in code page 932, where ソ (83 5C)
// and 表 (95 5C) end in the byte of '\': the printed command keeps it, and
// names its own files after the list.
TEST(WindowsRomfix, AFolderEndingInASecondByte0x5CStaysWholeInTheCommand) {
    std::string windows;
    if (!windows_romfix(windows)) {
        if (in_ci()) FAIL() << "no romfix.exe to test under Wine";
        GTEST_SKIP() << "no romfix.exe: the Windows build found no libsndfile and libsoxr";
    }
    const char* japanese = std::getenv("JAPANESE_TOOL_RUNNER");
    if (!japanese || !*japanese) {
        if (in_ci()) FAIL() << "no Japanese Wine (JAPANESE_TOOL_RUNNER)";
        GTEST_SKIP() << "no Japanese Wine: tests/run_windows makes one where the ja_JP.UTF-8 locale exists";
    }
    struct Row {
        std::string folder;  // as Wine takes it from Linux, UTF-8
        std::string shown;   // in code page 932
    } rows[] = {{"xソ", "x\x83\x5C"}, {"表", "\x95\x5C"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shown);
        TempDir dir;
        dir.write("a.wav", tone_wav(16000, 1, 1600, {{500, 0.5}}));
        dir.write("voice.txt", "a.wav\n");
        ToolResult r = run_tool_through(japanese, windows, {"voice.txt", "8000", row.folder}, dir.path(), 120);
        ASSERT_EQ(r.status, 0) << r.out;
        std::vector<std::string> lines = console_lines(r.out);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "wav2rom 'voice_8000.hex' 'voice_8000.txt' '" + row.shown + "/list.txt' 8000 16");
        EXPECT_EQ(names_in(dir / row.folder), (std::set<std::string>{"a_8000.wav", "list.txt"}));
        EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"a.wav", "voice.txt", row.folder}));
    }
}

}  // namespace
