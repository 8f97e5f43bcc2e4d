// The run as a whole: parameters, the list, the order of the steps, what is left on disk.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "convert_run.hpp"
#include "hex_decoder.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"
#include "wording.hpp"

namespace {

const std::string usage_text = wording("usage");

std::string rate_error(const std::string& value) {
    return parameter_refusal("msg_rate_range", 4, value);
}

std::string bits_error(const std::string& value) {
    return parameter_refusal("msg_bits_value", 5, value);
}

std::string tone16(std::size_t n) {
    std::vector<std::int16_t> s;
    for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<std::int16_t>((i * 37) % 2000 - 1000));
    return pcm16(s);
}

// Four 8-bit samples that span the whole range, so they pass to an 8-bit image unchanged.
const std::string clip4_image = std::string("\x00\xFF\x80\x40", 4);

std::string clip4() { return mono8(clip4_image); }

// Each pair of 16-bit samples repeats one value x * 257 - 32768 with x stepping
// through 0..255 from `first`: at 8000 from 16000, image byte k is that x.
std::string stepped_pairs(std::size_t pairs, unsigned first, int step) {
    std::vector<std::int16_t> s;
    for (std::size_t k = 0; k < pairs; ++k) {
        unsigned x = (first + static_cast<unsigned>(step * static_cast<int>(k))) % 256;
        auto v = static_cast<std::int16_t>(static_cast<int>(x) * 257 - 32768);
        s.push_back(v);
        s.push_back(v);
    }
    return pcm16(s);
}

std::string stepped_image(std::size_t n, unsigned first, int step) {
    std::string image;
    for (std::size_t k = 0; k < n; ++k) {
        image += static_cast<char>((first + static_cast<unsigned>(step * static_cast<int>(k))) % 256);
    }
    return image;
}

// The run the tool is made for: two 16 kHz mono 16-bit clips of 32,000 data
// bytes each, to 8000 samples per second at 8 bits.
TEST(RunSequence, TypicalRunOfTwoClipsHoldsBothInOrder) {
    TempDir dir;
    Wav wav;
    wav.rate = 16000;
    wav.data = stepped_pairs(8000, 0, 1);
    ASSERT_EQ(wav.data.size(), 32000u);
    dir.write("first.wav", wav_bytes(wav));
    wav.data = stepped_pairs(8000, 255, -1);
    dir.write("second.wav", wav_bytes(wav));
    ConvertRun run = convert(dir, "first.wav\r\nsecond.wav\r\n");
    EXPECT_EQ(run.result.status, 0);
    std::string lines = "\t\tvos_mac\t0x000000,0x001f40,08000\t;first.wav\r\n"
                        "\t\tvos_mac\t0x001f40,0x001f40,08000\t;second.wav\r\n";
    EXPECT_EQ(run.script, lines);
    EXPECT_EQ(run.result.out, lines + done_text(16000));
    EXPECT_EQ(run.result.err, "");
    DecodedHex hex = decode_hex(run.hex);
    ASSERT_EQ(hex.error, "");
    EXPECT_EQ(hex.lines.front(), ":020000040000FA");
    EXPECT_EQ(hex.lines.back(), ":00000001FF");
    EXPECT_EQ(hex.lines.size(), 1u + 1000u + 1u);
    EXPECT_EQ(hex.image, stepped_image(8000, 0, 1) + stepped_image(8000, 255, -1));
}

struct ParameterError {
    std::string name;
    std::vector<std::string> args;
    std::string message;  // UTF-8
    int status;
};

void PrintTo(const ParameterError& row, std::ostream* os) { *os << row.name; }

class ParameterErrors : public ::testing::TestWithParam<ParameterError> {};

// Nothing is opened or created before the parameters have passed.
TEST_P(ParameterErrors, PrintTheirMessageAndCreateNothing) {
    const ParameterError& row = GetParam();
    TempDir dir;
    dir.write("list.txt", "");
    ToolResult r = run_wav2rom(row.args, dir.path());
    EXPECT_EQ(r.status, row.status);
    EXPECT_EQ(r.out, cp932(row.message));
    EXPECT_EQ(r.err, "");
    EXPECT_FALSE(dir.exists("o.hex"));
    EXPECT_FALSE(dir.exists("s.txt"));
}

std::vector<std::string> with_rate_bits(const std::string& rate, const std::string& bits) {
    return {"o.hex", "s.txt", "list.txt", rate, bits};
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParameterErrors,
    ::testing::Values(
        ParameterError{"NoParameters", {}, usage_text, 9},
        ParameterError{"ThreeParameters", {"o.hex", "s.txt", "list.txt"}, usage_text, 9},
        ParameterError{"FourParameters", {"o.hex", "s.txt", "list.txt", "8000"}, usage_text, 9},
        ParameterError{"HelpIsTooFewParameters", {"--help"}, usage_text, 9},
        ParameterError{"VersionIsTooFewParameters", {"--version"}, usage_text, 9},
        ParameterError{"Rate44101", with_rate_bits("44101", "8"), rate_error("44101"), 1},
        ParameterError{"Rate999", with_rate_bits("999", "8"), rate_error("999"), 1},
        ParameterError{"RateNotANumber", with_rate_bits("rate", "8"), rate_error("0"), 1},
        ParameterError{"RateEmpty", with_rate_bits("", "8"), rate_error("0"), 1},
        ParameterError{"RateHexIsZero", with_rate_bits("0x2000", "8"), rate_error("0"), 1},
        ParameterError{"RateMinusOne", with_rate_bits("-1", "8"), rate_error("4294967295"), 1},
        ParameterError{"RateMinus8000", with_rate_bits("-8000", "8"), rate_error("4294959296"), 1},
        ParameterError{"RateHeldAtIntMax", with_rate_bits("99999999999", "8"), rate_error("2147483647"), 1},
        ParameterError{"RateHeldAtIntMin", with_rate_bits("-99999999999", "8"), rate_error("2147483648"), 1},
        ParameterError{"RateNotTakenModulo2To32", with_rate_bits("4294975296", "8"), rate_error("2147483647"), 1},
        ParameterError{"RateCheckedBeforeBits", with_rate_bits("44101", "10"), rate_error("44101"), 1},
        ParameterError{"Bits10", with_rate_bits("8000", "10"), bits_error("10"), 1},
        ParameterError{"Bits24", with_rate_bits("8000", "24"), bits_error("24"), 1},
        ParameterError{"BitsNotANumber", with_rate_bits("8000", "bits"), bits_error("0"), 1},
        ParameterError{"BitsMinus8", with_rate_bits("8000", "-8"), bits_error("65528"), 1},
        ParameterError{"Bits65536IsZero", with_rate_bits("8000", "65536"), bits_error("0"), 1},
        ParameterError{"BitsHeldAtIntMax", with_rate_bits("8000", "99999999999"), bits_error("65535"), 1}),
    [](const ::testing::TestParamInfo<ParameterError>& info) { return info.param.name; });

struct AcceptedParameters {
    std::string name;
    std::vector<std::string> args;  // after o.hex s.txt list.txt
    std::string line;               // the script line of the 88-sample clip
    unsigned bytes;                 // image bytes
};

void PrintTo(const AcceptedParameters& row, std::ostream* os) { *os << row.name; }

class AcceptedParameterForms : public ::testing::TestWithParam<AcceptedParameters> {};

TEST_P(AcceptedParameterForms, ConvertWithTheValueTheirDigitsGive) {
    const AcceptedParameters& row = GetParam();
    TempDir dir;
    Wav wav;
    wav.rate = 44100;
    wav.data = tone16(88);
    dir.write("a.wav", wav_bytes(wav));
    dir.write("list.txt", "a.wav\n");
    std::vector<std::string> args = {"o.hex", "s.txt", "list.txt"};
    args.insert(args.end(), row.args.begin(), row.args.end());
    ToolResult r = run_wav2rom(args, dir.path());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(dir.read("s.txt"), row.line + "\t;a.wav\r\n");
    EXPECT_EQ(r.out, row.line + "\t;a.wav\r\n" + done_text(row.bytes));
    DecodedHex hex = decode_hex(dir.read("o.hex"));
    EXPECT_EQ(hex.error, "");
    EXPECT_EQ(hex.image.size(), (row.bytes + 15) / 16 * 16);
}

// 88 samples at 44100: matome 1 at 44100, 44 at 1000, 6 at 8000.
INSTANTIATE_TEST_SUITE_P(
    Table, AcceptedParameterForms,
    ::testing::Values(
        AcceptedParameters{"Rate44100", {"44100", "8"}, "\t\tvos_mac\t0x000000,0x000058,44100", 88},
        AcceptedParameters{"Rate1000", {"1000", "8"}, "\t\tvos_mac\t0x000000,0x000002,01000", 2},
        AcceptedParameters{"RateDigitsBeforeText", {"8000Hz", "8"}, "\t\tvos_mac\t0x000000,0x00000e,08000", 14},
        AcceptedParameters{"RateSpacesAndSign", {"  +8000", "16"}, "\t\tvos_mac\t0x000000,0x00000e,08000", 28},
        AcceptedParameters{"Bits65544IsEight", {"8000", "65544"}, "\t\tvos_mac\t0x000000,0x00000e,08000", 14},
        AcceptedParameters{"BitsDigitsBeforeText", {"8000", "12bits"}, "\t\tvos_mac\t0x000000,0x00000e,08000", 21},
        AcceptedParameters{"ExtraParametersIgnored", {"8000", "16", "extra", "more"},
                           "\t\tvos_mac\t0x000000,0x00000e,08000", 28}),
    [](const ::testing::TestParamInfo<AcceptedParameters>& info) { return info.param.name; });

struct ListCase {
    std::string name;
    std::string list;
    std::vector<std::string> converted;  // the names the list yields, in order
};

std::ostream& operator<<(std::ostream& os, const ListCase& c) { return os << c.name; }

class ListRules : public ::testing::TestWithParam<ListCase> {};

// Every name the list should yield is made a file; any other name would fail to open.
TEST_P(ListRules, YieldTheNamesInOrder) {
    const ListCase& row = GetParam();
    TempDir dir;
    for (const std::string& name : std::set<std::string>(row.converted.begin(), row.converted.end())) {
        if (wav2rom_on_windows() && name.find('\r') != std::string::npos) {
            GTEST_SKIP() << "a Windows file name cannot hold a CR (Platform.NamesWindowsCannotHold)";
        }
        std::filesystem::create_directories(std::filesystem::path(dir / tool_file_name(name)).parent_path());
        dir.write(tool_file_name(name), clip4());
    }
    ConvertRun run = convert(dir, row.list);
    std::string lines, image;
    for (std::size_t k = 0; k < row.converted.size(); ++k) {
        lines += script_line(static_cast<std::uint32_t>(4 * k), 4, 8000, row.converted[k]);
        image += clip4_image;
    }
    EXPECT_EQ(run.result.status, 0);
    EXPECT_EQ(run.script, lines);
    EXPECT_EQ(run.result.out, lines + done_text(static_cast<std::uint32_t>(image.size())));
    DecodedHex hex = decode_hex(run.hex);
    EXPECT_EQ(hex.error, "");
    EXPECT_EQ(hex.image.substr(0, image.size()), image);
}

std::string name_of(std::size_t length, char fill) { return std::string(length - 4, fill) + ".wav"; }

const std::string n253 = name_of(253, 'a');
const std::string n254 = name_of(254, 'b');
const std::string p254 = name_of(254, 'p');
const std::string q254 = name_of(254, 'q');

INSTANTIATE_TEST_SUITE_P(
    Table, ListRules,
    ::testing::Values(
        ListCase{"Empty", "", {}},
        ListCase{"OnlyBlankLines", "\n\r\n\n\r\n", {}},
        ListCase{"Lf", "a.wav\nb.wav\n", {"a.wav", "b.wav"}},
        ListCase{"CrLf", "a.wav\r\nb.wav\r\n", {"a.wav", "b.wav"}},
        ListCase{"LastLineWithoutLineEnd", "a.wav\nb.wav", {"a.wav", "b.wav"}},
        ListCase{"LastLineWithoutLineEndAfterCrLf", "a.wav\r\nb.wav", {"a.wav", "b.wav"}},
        ListCase{"BlankLinesSkipped", "\n\na.wav\n\r\n\nb.wav\n\n", {"a.wav", "b.wav"}},
        ListCase{"SlashEndsTheList", "a.wav\nb.wav\n/c.wav\nmissing.wav\n", {"a.wav", "b.wav"}},
        ListCase{"SlashFirst", "/\na.wav\n", {}},
        ListCase{"SlashAfterBlankLine", "a.wav\n\n//\r\nmissing.wav", {"a.wav"}},
        ListCase{"SlashInsideIsAPath", "./a.wav\nsub/b.wav\n", {"./a.wav", "sub/b.wav"}},
        ListCase{"SpacesBelongToTheName", " a.wav\nb c.wav \n", {" a.wav", "b c.wav "}},
        ListCase{"LoneCrIsPartOfTheName", "a\rb.wav\r\n", {"a\rb.wav"}},
        ListCase{"CrBeforeCrLfIsPartOfTheName", "a.wav\r\r\n", {"a.wav\r"}},
        // Only a LF ends a line: a CR at the very end of the list is the name's last byte.
        ListCase{"CrAtTheEndWithoutLfIsPartOfTheName", "a.wav\nb.wav\r", {"a.wav", "b.wav\r"}},
        ListCase{"SameFileTwice", "a.wav\na.wav\n", {"a.wav", "a.wav"}},
        ListCase{"Name253Lf", n253 + "\nb.wav\n", {n253, "b.wav"}},
        ListCase{"Name253CrLf", n253 + "\r\nb.wav\r\n", {n253, "b.wav"}},
        ListCase{"Name254Lf", n254 + "\nb.wav\n", {n254, "b.wav"}},
        ListCase{"Name254CrLf", n254 + "\r\nb.wav\r\n", {n254, "b.wav"}},
        ListCase{"Name254AtEnd", "a.wav\n" + n254, {"a.wav", n254}},
        ListCase{"Line255LfIsTwoNames", p254 + "x\nb.wav\n", {p254, "x", "b.wav"}},
        ListCase{"Line255CrLfIsTwoNames", p254 + "x\r\nb.wav\r\n", {p254, "x", "b.wav"}},
        ListCase{"Line255WithoutLineEnd", p254 + "x", {p254, "x"}},
        ListCase{"LongLineIsThreeNames", p254 + q254 + "c.wav\r\n", {p254, q254, "c.wav"}},
        ListCase{"Line508IsTwoNamesThenBlank", p254 + q254 + "\r\nb.wav\r\n", {p254, q254, "b.wav"}}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return info.param.name; });

struct OpenFailure {
    std::string name;
    std::vector<std::string> args;
    std::string list;            // list.txt
    std::string lines;           // the script lines before the failure
    std::string linux_message;   // UTF-8
    std::string windows_message; // UTF-8, where the Windows C library's errno differs
};

void PrintTo(const OpenFailure& row, std::ostream* os) { *os << row.name; }

class OpenFailures : public ::testing::TestWithParam<OpenFailure> {};

// "dir" is a folder, "a.wav" a good clip; "nodir" does not exist; o.hex and
// s.txt hold yesterday's bytes. Whatever fails, and wherever, no file changes:
// the old outputs keep their bytes and nothing is made.
TEST_P(OpenFailures, StopWithTheFilesRoleAndErrno) {
    const OpenFailure& row = GetParam();
    TempDir dir;
    std::filesystem::create_directory(dir / "dir");
    dir.write("a.wav", clip4());
    dir.write("list.txt", row.list);
    dir.write("o.hex", "old image");
    dir.write("s.txt", "old script");
    std::set<std::string> before = names_in(dir.path());
    ToolResult r = run_wav2rom(row.args, dir.path());
    bool windows = wav2rom_on_windows() && !row.windows_message.empty();
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, row.lines + cp932(windows ? row.windows_message : row.linux_message));
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(names_in(dir.path()), before);
    EXPECT_TRUE(names_in(dir / "dir").empty());
    EXPECT_EQ(dir.read("o.hex"), "old image");
    EXPECT_EQ(dir.read("s.txt"), "old script");
    EXPECT_EQ(dir.read("list.txt"), row.list);
}

const std::vector<std::string> usual_args = {"o.hex", "s.txt", "list.txt", "8000", "8"};
const std::string line_a = script_line(0, 4, 8000, "a.wav");

// A folder named as a file: Linux opens it for reading and fails the first read
// (EISDIR, 21), and refuses to open it for writing (EISDIR); Windows refuses
// every open of it (EACCES, 13). A file used as a folder: ENOTDIR (20) on Linux,
// ENOENT (2) on Windows.
INSTANTIATE_TEST_SUITE_P(
    Table, OpenFailures,
    ::testing::Values(
        OpenFailure{"HexInMissingFolder", {"nodir/o.hex", "s.txt", "list.txt", "8000", "8"}, "a.wav\n", "",
                    worded("msg_hex_fopen", "nodir/o.hex", 2), ""},
        OpenFailure{"HexIsAFolder", {"dir", "s.txt", "list.txt", "8000", "8"}, "a.wav\n", "",
                    worded("msg_hex_fopen", "dir", 21),
                    worded("msg_hex_fopen", "dir", 13)},
        OpenFailure{"ScriptInMissingFolder", {"o.hex", "nodir/s.txt", "list.txt", "8000", "8"}, "a.wav\n", "",
                    worded("msg_script_fopen", "nodir/s.txt", 2), ""},
        OpenFailure{"ScriptIsAFolder", {"o.hex", "dir", "list.txt", "8000", "8"}, "a.wav\n", "",
                    worded("msg_script_fopen", "dir", 21),
                    worded("msg_script_fopen", "dir", 13)},
        OpenFailure{"ListMissing", {"o.hex", "s.txt", "nolist.txt", "8000", "8"}, "a.wav\n", "",
                    worded("msg_list_fopen", "nolist.txt", 2), ""},
        OpenFailure{"ListMissingAndHexInMissingFolder", {"nodir/o.hex", "s.txt", "nolist.txt", "8000", "8"},
                    "a.wav\n", "", worded("msg_list_fopen", "nolist.txt", 2), ""},
        OpenFailure{"ListIsAFolder", {"o.hex", "s.txt", "dir", "8000", "8"}, "a.wav\n", "",
                    worded("msg_list_fgets", "dir", 21),
                    worded("msg_list_fopen", "dir", 13)},
        OpenFailure{"WavMissingAfterAGoodOne", usual_args, "a.wav\nnope.wav\na.wav\n", line_a,
                    worded("msg_wav_fopen", "nope.wav", 2), ""},
        OpenFailure{"WavIsAFolderAfterAGoodOne", usual_args, "a.wav\ndir\n", line_a,
                    worded("msg_wav_fread", "dir", 21),
                    worded("msg_wav_fopen", "dir", 13)},
        OpenFailure{"FileUsedAsTheFolderOfAWav", usual_args, "list.txt/a.wav\n", "",
                    worded("msg_wav_fopen", "list.txt/a.wav", 20),
                    worded("msg_wav_fopen", "list.txt/a.wav", 2)}),
    [](const ::testing::TestParamInfo<OpenFailure>& info) { return info.param.name; });

// A slip of the hand never empties the list nor mixes the outputs: each named
// file keeps its bytes, and a refused run makes none.
TEST(SlipsOfTheHand, LeaveTheListAndOtherFilesAsTheyWere) {
    const std::string list = "a.wav\n";
    const std::string done = done_text(4);
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string message;                               // UTF-8, "" for a complete run
        std::vector<std::pair<std::string, std::string>> files;  // name, bytes after the run
        std::vector<std::string> absent;
        bool posix_only;  // links, and /dev/null
    } cases[] = {
        {"the list as P1", {"list.txt", "s.txt", "list.txt", "8000", "8"},
         worded("msg_hex_is_list", "list.txt"),
         {{"list.txt", list}}, {"s.txt"}, false},
        {"the list as P2", {"o.hex", "list.txt", "list.txt", "8000", "8"},
         worded("msg_script_is_list", "list.txt"),
         {{"list.txt", list}}, {"o.hex"}, false},
        {"the list as P1 through a link", {"link.txt", "s.txt", "list.txt", "8000", "8"},
         worded("msg_hex_is_list", "link.txt"),
         {{"list.txt", list}}, {"s.txt"}, true},
        {"one file as both outputs", {"out.txt", "out.txt", "list.txt", "8000", "8"},
         worded("msg_script_is_hex", "out.txt"),
         {{"out.txt", "old output"}, {"list.txt", list}}, {}, false},
        {"both outputs through a hard link", {"out.txt", "hard.txt", "list.txt", "8000", "8"},
         worded("msg_script_is_hex", "hard.txt"),
         {{"out.txt", "old output"}}, {}, true},
        {"one new file as both outputs", {"new.txt", "new.txt", "list.txt", "8000", "8"},
         worded("msg_script_is_hex", "new.txt"),
         {{"list.txt", list}}, {"new.txt"}, false},
        {"a missing list", {"o.hex", "s.txt", "nolist.txt", "8000", "8"},
         worded("msg_list_fopen", "nolist.txt", 2),
         {{"o.hex", "old image"}, {"s.txt", "old script"}}, {}, false},
        {"a device as both outputs", {"/dev/null", "/dev/null", "list.txt", "8000", "8"}, "",
         {{"list.txt", list}}, {}, true},
    };
    for (const Case& c : cases) {
        if (c.posix_only && wav2rom_on_windows()) continue;
        TempDir dir;
        dir.write("a.wav", clip4());
        dir.write("list.txt", list);
        dir.write("o.hex", "old image");
        dir.write("s.txt", "old script");
        dir.write("out.txt", "old output");
        for (const std::string& name : c.absent) std::filesystem::remove(dir / name);
        std::filesystem::create_symlink("list.txt", dir / "link.txt");
        std::filesystem::create_hard_link(dir / "out.txt", dir / "hard.txt");
        std::set<std::string> before = names_in(dir.path());
        ToolResult r = run_wav2rom(c.args, dir.path());
        if (!c.message.empty()) {
            EXPECT_EQ(names_in(dir.path()), before) << c.what;
        }
        EXPECT_EQ(r.status, c.message.empty() ? 0 : 1) << c.what;
        EXPECT_EQ(r.out, c.message.empty() ? line_a + done : cp932(c.message)) << c.what;
        for (const auto& [name, bytes] : c.files) EXPECT_EQ(dir.read(name), bytes) << c.what << ": " << name;
        for (const std::string& name : c.absent) EXPECT_FALSE(dir.exists(name)) << c.what << ": " << name;
    }
}

std::string ramp8(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += static_cast<char>(i * 7);
    return s;
}

// /dev/full takes any open and fails every write that reaches it (ENOSPC, 28):
// a small HEX file or script stays in the stream's buffer until the close, a
// large one fails in the middle of its writes.
struct FullOutput {
    std::string name;
    bool hex_on_full;        // else the script is on /dev/full
    std::size_t clips;       // copies of one 8-bit ramp in the list
    std::size_t samples;     // the ramp's length: from 74 on it spans 0 to 255 and is stored unchanged
    bool at_close;           // the failure waits for the close
    std::string message;     // UTF-8
};

void PrintTo(const FullOutput& row, std::ostream* os) { *os << row.name; }

class FullDevice : public ::testing::TestWithParam<FullOutput> {};

TEST_P(FullDevice, ReportsTheFailedWriteOrCloseWithStatusOne) {
    const FullOutput& row = GetParam();
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
    if (row.at_close && wav2rom_on_windows()) {
        GTEST_SKIP() << "Wine writes a device out at every line end, and its fclose loses a failed flush";
    }
    TempDir dir;
    dir.write("clip.wav", mono8(ramp8(row.samples)));
    std::string list;
    for (std::size_t k = 0; k < row.clips; ++k) list += "clip.wav\n";
    dir.write("list.txt", list);
    dir.write("o.hex", "old image");
    dir.write("s.txt", "old script");
    std::set<std::string> before = names_in(dir.path());
    std::string hex_name = row.hex_on_full ? "/dev/full" : "o.hex";
    std::string script_name = row.hex_on_full ? "s.txt" : "/dev/full";
    ToolResult r = run_wav2rom({hex_name, script_name, "list.txt", "8000", "8"}, dir.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "");
    std::string message = cp932(row.message);
    ASSERT_GE(r.out.size(), message.size()) << r.out;
    // Before the message the lines of the clips taken, in order: which line's
    // write fails depends on the C library's buffering, never the line after it.
    std::string lines;
    std::size_t shown = 0;
    while (lines.size() + message.size() < r.out.size() && shown < row.clips) {
        lines += script_line(static_cast<std::uint32_t>(shown * row.samples),
                             static_cast<std::uint32_t>(row.samples), 8000, "clip.wav");
        ++shown;
    }
    EXPECT_EQ(r.out, lines + message);
    if (!row.hex_on_full && !row.at_close) {
        EXPECT_LT(shown, row.clips);
    }
    // The other output, a regular file, keeps yesterday's bytes, complete as
    // the new ones were: a failure at the very end replaces nothing.
    EXPECT_EQ(dir.read("o.hex"), "old image");
    EXPECT_EQ(dir.read("s.txt"), "old script");
    EXPECT_EQ(names_in(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    DevFull, FullDevice,
    ::testing::Values(
        FullOutput{"HexOfAnEmptyImageFailsAtClose", true, 0, 0, true,
                   worded("msg_hex_close", "/dev/full", 28)},
        // Some 180 KB of HEX text, beyond any stream buffer.
        FullOutput{"HexOfManyRecordsFailsInTheWrite", true, 1, 64000, false,
                   worded("msg_hex_fprintf", "/dev/full", 28)},
        FullOutput{"ScriptOfOneLineFailsAtClose", false, 1, 100, true,
                   worded("msg_script_close", "/dev/full", 28)},
        FullOutput{"ScriptOfManyLinesFailsInTheWrite", false, 400, 4, false,
                   worded("msg_script_fprintf", "/dev/full", 28)}),
    [](const ::testing::TestParamInfo<FullOutput>& info) { return info.param.name; });

// A complete run whose console lines are lost must not end in success.
TEST(RunSequence, ConsoleOnAFullDeviceEndsWithStatus1) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
    TempDir dir;
    dir.write("a.wav", clip4());
    dir.write("list.txt", "a.wav\n");
    std::string command = "cd '" + dir.path() + "' && $TOOL_RUNNER '" + tool_path("WAV2ROM") +
                          "' o.hex s.txt list.txt 8000 8 >/dev/full 2>'" + (dir / "err") + "'";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(dir.read("err"), "");
    EXPECT_EQ(dir.read("s.txt"), line_a);
}

}  // namespace
