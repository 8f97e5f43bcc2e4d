// romfix never replaces what it reads: a new clip's name that would stand for
// the list or a listed clip (the same file, through a link or a hard link) is
// numbered around it, and the command it prints writes no input either. Each
// case compares every entry in and around the folders before and after.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "romfix_run.hpp"
#include "signals.hpp"
#include "tool_run.hpp"

namespace {

namespace fs = std::filesystem;

// Every entry under the folder: a file's bytes, a link's target, a folder.
std::map<std::string, std::string> entries_under(const std::string& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::string name = fs::relative(entry.path(), folder).generic_string();
        if (entry.is_symlink()) {
            entries[name] = "link to " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_directory()) {
            entries[name] = "folder";
        } else {
            entries[name] = read_file(entry.path().string());
        }
    }
    return entries;
}

// What stood before stands as it was; what is new is the names given.
void expect_only_added(const std::map<std::string, std::string>& before,
                       const std::map<std::string, std::string>& after, const std::set<std::string>& added) {
    std::set<std::string> made;
    for (const auto& [name, content] : after) {
        auto old = before.find(name);
        if (old == before.end()) {
            made.insert(name);
        } else {
            EXPECT_EQ(content, old->second) << name << " changed";
        }
    }
    for (const auto& entry : before) EXPECT_TRUE(after.count(entry.first)) << entry.first << " is gone";
    EXPECT_EQ(made, added);
}

std::string clip(unsigned hz) { return tone_wav(16000, 1, 1600, {{static_cast<double>(hz), 0.5}}); }

struct KeptCase {
    const char* label;
    std::function<void(const TempDir&)> setup;  // the clips, links and the list
    const char* list;
    const char* folder;
    std::string new_list;
    std::set<std::string> added;  // besides the folder's list.txt
};

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.label; }

class RomfixInputs : public testing::TestWithParam<KeptCase> {};

TEST_P(RomfixInputs, NoneIsReplacedAndEveryClipGetsItsOwnName) {
    const KeptCase& c = GetParam();
    TempDir dir;
    c.setup(dir);
    std::map<std::string, std::string> before = entries_under(dir.path());
    ToolResult r = run_romfix({c.list, "8000", c.folder}, dir.path());
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.err, "");
    std::string folder = fs::path(c.folder).lexically_normal().generic_string();
    if (folder.back() == '/') folder.pop_back();
    std::string list_name = folder == "." ? "list.txt" : folder + "/list.txt";
    std::set<std::string> added = c.added;
    added.insert(list_name);
    expect_only_added(before, entries_under(dir.path()), added);
    EXPECT_EQ(dir.read(list_name), c.new_list);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RomfixInputs,
    testing::Values(
        KeptCase{"AClipNamedLikeAnothersOutput",
                 [](const TempDir& d) {
                     d.write("a.wav", clip(1000));
                     d.write("a_8000.wav", clip(500));
                     d.write("l.txt", "a.wav\na_8000.wav\n");
                 },
                 "l.txt", ".", "./2_a_8000.wav\n./a_8000_8000.wav\n", {"2_a_8000.wav", "a_8000_8000.wav"}},
        KeptCase{"TheNumberedNamesListedToo",
                 [](const TempDir& d) {
                     d.write("a.wav", clip(1000));
                     d.write("a_8000.wav", clip(500));
                     d.write("2_a_8000.wav", clip(700));
                     d.write("l.txt", "a.wav\r\na_8000.wav\r\n2_a_8000.wav\r\n");
                 },
                 "l.txt", ".", "./3_a_8000.wav\r\n./a_8000_8000.wav\r\n./2_a_8000_8000.wav\r\n",
                 {"3_a_8000.wav", "a_8000_8000.wav", "2_a_8000_8000.wav"}},
        KeptCase{"TheListItself",
                 [](const TempDir& d) {
                     d.write("x.wav", clip(1000));
                     d.write("x_8000.wav", "x.wav\n");
                 },
                 "x_8000.wav", ".", "./2_x_8000.wav\n", {"2_x_8000.wav"}},
        KeptCase{"TheClipsOwnFolderEndingInASeparator",
                 [](const TempDir& d) {
                     fs::create_directory(d / "clips");
                     d.write("clips/a.wav", clip(1000));
                     d.write("clips/a_8000.wav", clip(500));
                     d.write("l.txt", "clips/a.wav\nclips/a_8000.wav\n");
                 },
                 "l.txt", "clips/", "clips/2_a_8000.wav\nclips/a_8000_8000.wav\n",
                 {"clips/2_a_8000.wav", "clips/a_8000_8000.wav"}},
        KeptCase{"AListedLinkUnderTheOutputsName",
                 [](const TempDir& d) {
                     fs::create_directory(d / "out");
                     d.write("a.wav", clip(1000));
                     d.write("b.wav", clip(500));
                     fs::create_symlink("../b.wav", d / "out/a_8000.wav");
                     d.write("l.txt", "a.wav\nout/a_8000.wav\n");
                 },
                 "l.txt", "out", "out/2_a_8000.wav\nout/a_8000_8000.wav\n",
                 {"out/2_a_8000.wav", "out/a_8000_8000.wav"}},
        KeptCase{"AHardLinkToAListedClip",
                 [](const TempDir& d) {
                     fs::create_directory(d / "out");
                     d.write("a.wav", clip(1000));
                     d.write("b.wav", clip(500));
                     fs::create_hard_link(d / "b.wav", d / "out/a_8000.wav");
                     d.write("l.txt", "a.wav\nb.wav\n");
                 },
                 "l.txt", "out", "out/2_a_8000.wav\nout/b_8000.wav\n", {"out/2_a_8000.wav", "out/b_8000.wav"}}));

struct CommandCase {
    const char* label;
    std::function<void(const TempDir&)> setup;  // the clips, links and lists
    const char* list;
    std::string folder;
    std::string command;  // the last line romfix prints
    std::set<std::string> added;  // by romfix and then by the command
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.label; }

class RomfixNextCommand : public testing::TestWithParam<CommandCase> {};

// The command romfix prints, run by sh as it stands, converts the new list
// and writes nothing that stood before: its HEX file and script are named
// after the list and the rate, whatever the output folder is called.
TEST_P(RomfixNextCommand, NamesNoInputAndNoList) {
    const CommandCase& c = GetParam();
    TempDir dir;
    c.setup(dir);
    std::map<std::string, std::string> before = entries_under(dir.path());
    ToolResult r = run_romfix({c.list, "8000", c.folder}, dir.path());
    ASSERT_EQ(r.status, 0) << r.out;
    std::vector<std::string> lines = console_lines(r.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), c.command);
    std::string tools = fs::path(tool_path("WAV2ROM")).parent_path().string();
    ToolResult ran = run_limited({"env", "PATH=" + tools + ":/usr/bin:/bin", "sh", "-c", lines.back()}, dir.path());
    EXPECT_EQ(ran.status, 0) << ran.out << ran.err;
    expect_only_added(before, entries_under(dir.path()), c.added);
}

void voice_list(const TempDir& d) {
    d.write("a.wav", clip(1000));
    d.write("voice.txt", "a.wav\n");
}

INSTANTIATE_TEST_SUITE_P(
    Table, RomfixNextCommand,
    testing::Values(
        CommandCase{"AFolderNamedAsTheList", voice_list, "voice.txt", "voice",
                    "wav2rom 'voice_8000.hex' 'voice_8000.txt' 'voice/list.txt' 8000 16",
                    {"voice", "voice/a_8000.wav", "voice/list.txt", "voice_8000.hex", "voice_8000.txt"}},
        CommandCase{"TheCurrentFolder", voice_list, "voice.txt", ".",
                    "wav2rom 'voice_8000.hex' 'voice_8000.txt' './list.txt' 8000 16",
                    {"a_8000.wav", "list.txt", "voice_8000.hex", "voice_8000.txt"}},
        CommandCase{"TheParentFolder",
                    [](const TempDir& d) {
                        fs::create_directory(d / "w");
                        d.write("w/a.wav", clip(1000));
                        d.write("w/voice.txt", "w/a.wav\n");
                    },
                    "w/voice.txt", "w/..", "wav2rom 'voice_8000.hex' 'voice_8000.txt' 'w/../list.txt' 8000 16",
                    {"a_8000.wav", "list.txt", "voice_8000.hex", "voice_8000.txt"}},
        CommandCase{"AListedClipUnderTheScriptsName",
                    [](const TempDir& d) {
                        d.write("a.wav", clip(1000));
                        d.write("voice_8000.txt", clip(500));
                        d.write("voice.txt", "a.wav\nvoice_8000.txt\n");
                    },
                    "voice.txt", "out", "wav2rom '2_voice_8000.hex' '2_voice_8000.txt' 'out/list.txt' 8000 16",
                    {"out", "out/a_8000.wav", "out/voice_8000_8000.wav", "out/list.txt", "2_voice_8000.hex",
                     "2_voice_8000.txt"}},
        CommandCase{"ALinkToTheListUnderTheHexName",
                    [](const TempDir& d) {
                        voice_list(d);
                        fs::create_symlink("voice.txt", d / "voice_8000.hex");
                    },
                    "voice.txt", "out", "wav2rom '2_voice_8000.hex' '2_voice_8000.txt' 'out/list.txt' 8000 16",
                    {"out", "out/a_8000.wav", "out/list.txt", "2_voice_8000.hex", "2_voice_8000.txt"}},
        // ソ and 表: a code page 932 second byte 0x5C ends the folder's name,
        // and stays in the command
        CommandCase{"AFolderEndingInACodePage932SecondByteBackslash", voice_list, "voice.txt", "x\x83\x5C",
                    "wav2rom 'voice_8000.hex' 'voice_8000.txt' 'x\x83\x5C/list.txt' 8000 16",
                    {"x\x83\x5C", "x\x83\x5C/a_8000.wav", "x\x83\x5C/list.txt", "voice_8000.hex", "voice_8000.txt"}},
        CommandCase{"AFolderEndingInHyou", voice_list, "voice.txt", "\x95\x5C",
                    "wav2rom 'voice_8000.hex' 'voice_8000.txt' '\x95\x5C/list.txt' 8000 16",
                    {"\x95\x5C", "\x95\x5C/a_8000.wav", "\x95\x5C/list.txt", "voice_8000.hex", "voice_8000.txt"}}));

// An existing file given as the output folder is named for what it is, and
// nothing is written.
TEST(RomfixFolder, AFileGivenAsTheFolderIsNoFolder) {
    TempDir dir;
    voice_list(dir);
    dir.write("f", "not a folder\n");
    std::map<std::string, std::string> before = entries_under(dir.path());
    ToolResult r = run_romfix({"voice.txt", "8000", "f"}, dir.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, cp932("出力ﾌｫﾙﾀﾞがﾌｫﾙﾀﾞでない fname:f\n"));
    expect_only_added(before, entries_under(dir.path()), {});
}

// A name is cut between two characters: UTF-8 where the name is UTF-8, code
// page 932 where it is that; the number before it counted.
TEST(RomfixFileName, IsCutBetweenCharacters) {
    struct Row {
        const char* label;
        std::string character;  // repeated to as many bytes as a name can take with ".wav"
        unsigned first, second;  // characters kept in the first and the numbered name
    } rows[] = {
        {"Utf8", "\xE3\x81\x82", 81, 80},  // あ, 3 bytes
        {"Cp932", "\x95\x5C", 121, 120},  // 表, 2 bytes, the second 0x5C
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        TempDir dir;
        std::string stem;
        while (stem.size() + row.character.size() + 4 <= 255) stem += row.character;
        dir.write(stem + ".wav", clip(1000));
        dir.write("list.txt", stem + ".wav\n" + stem + ".wav\n");
        ToolResult r = run_romfix({"list.txt", "8000", "o"}, dir.path());
        ASSERT_EQ(r.status, 0) << r.out;
        auto repeated = [&](unsigned n) {
            std::string s;
            for (unsigned k = 0; k < n; ++k) s += row.character;
            return s;
        };
        std::string first = repeated(row.first) + "_8000.wav", second = "2_" + repeated(row.second) + "_8000.wav";
        EXPECT_EQ(names_in(dir / "o"), (std::set<std::string>{first, second, "list.txt"}));
        EXPECT_EQ(dir.read("o/list.txt"), "o/" + first + "\no/" + second + "\n");
    }
}

// 3,000 clips of one name: each gets its own number, in the list's order.
TEST(RomfixNames, ThousandsOfOneNameAreNumberedInTurn) {
    TempDir dir;
    dir.write("a.wav", tone_wav(8000, 1, 80, {{1000, 0.5}}));  // copied as it is
    std::string list, expected;
    for (unsigned k = 1; k <= 3000; ++k) {
        list += "a.wav\n";
        expected += "o/" + (k == 1 ? std::string() : std::to_string(k) + "_") + "a_8000.wav\n";
    }
    dir.write("list.txt", list);
    ToolResult r = run_romfix({"list.txt", "8000", "o"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.out.substr(0, 400);
    EXPECT_EQ(dir.read("o/list.txt"), expected);
    EXPECT_EQ(names_in(dir / "o").size(), 3001u);
}

}  // namespace
