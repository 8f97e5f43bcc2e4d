// romplan on what a list can name besides plain files (FIFOs, a socket,
// devices, the names Windows opens as devices), on a list that comes from a
// pipe, and on WAV files whose chunks make the format line hard to tell.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "convert_run.hpp"
#include "tool_run.hpp"
#include "wasm_differences.hpp"
#include "wav_writer.hpp"
#include "wording.hpp"

namespace {

// Far beyond the few milliseconds a run takes: a run that waits on its input
// fails here instead of blocking the suite.
constexpr int hang_limit_seconds = 30;

ToolResult romplan_in_time(const std::vector<std::string>& args, const std::string& folder) {
    return run_romplan(args, folder, hang_limit_seconds);
}

// The native romplan started through sh, for the runs that need a pipe.
ToolResult run_romplan_sh(const std::string& script, const std::string& folder) {
    return run_limited({"sh", "-c", script, tool_path("ROMPLAN")}, folder, hang_limit_seconds);
}

std::string good_clip() { return mono16(8000, {-20000, 20000, -10000, 10000, 0, 300, -300, 5000}); }

// The report's lines from the one starting with the first text up to the one
// starting with the second (excluded), or to the end.
std::string lines_between(const std::string& out, const std::string& from, const std::string& to) {
    std::size_t start = out.find(from);
    if (start == std::string::npos) return "";
    std::size_t end = to.empty() ? out.size() : out.find(to, start);
    return out.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string good_clip_block() {
    return "[002] " + cp932("名前:a.wav\n") + "\t\tvos_mac\t0x000000,0x000008,08000\t;a.wav\r\n" +
           said("msg_plan_verdict_ok");
}

const std::string stop_line = "  判定:wav2romはここで停止する (以降のｸﾘｯﾌﾟはこの行が無いものとして配置)\n";

// The report of a FIFO, without its name line.
const std::string fifo_report = cp932(
    "  wav2romの動作:書き込み側を待って届いたﾊﾞｲﾄを読む (遅くともdataﾁｬﾝｸでftell()かfseek()のｴﾗｰ errno:29 になり停止する)\n" +
    stop_line +
    "  形式:FIFO(名前付きﾊﾟｲﾌﾟ) romplanは読まない\n"
    "  対策:通常のﾌｧｲﾙにしてその名前をﾘｽﾄに書く\n");

// The report of a device, without its name line.
const std::string device_report = cp932(
    "  wav2romの動作:ﾃﾞﾊﾞｲｽから読む (結果はﾃﾞﾊﾞｲｽが返すﾊﾞｲﾄ次第で、待ち続けることもある)\n" + stop_line +
    "  形式:ﾃﾞﾊﾞｲｽ romplanは読まない\n"
    "  対策:通常のﾌｧｲﾙにしてその名前をﾘｽﾄに書く\n");

// Checks the report of a list naming `name`, then a good clip: the first is
// reported as expected and counted as wav2rom's stop, the good clip is placed
// at 0 as if the first line were not there.
void expect_unread(const TempDir& dir, const std::string& name, const std::string& report) {
    dir.write("a.wav", good_clip());
    dir.write("list.txt", name + "\na.wav\n");
    ToolResult r = romplan_in_time({"list.txt", "8000", "8"}, dir.path());
    EXPECT_EQ(r.status, 1) << name << "\n" << r.out;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(lines_between(r.out, "[001]", "[002]"), "[001] " + cp932("名前:") + name + "\r\n" + report)
        << name;
    EXPECT_EQ(lines_between(r.out, "[002]", cp932("  形式:")), good_clip_block()) << name;
    EXPECT_NE(r.out.find(cp932(worded("msg_plan_result_stop", 1u, 1u))), std::string::npos)
        << name;
}

void make_fifo(const TempDir& dir, const std::string& name) {
    ASSERT_EQ(mkfifo((dir / name).c_str(), 0600), 0);
}

#define SKIP_ON_WINDOWS()                                                                   \
    do {                                                                                    \
        if (wav2rom_on_windows()) GTEST_SKIP() << "FIFOs, sockets and /dev are Linux's own"; \
    } while (0)

// ---- What the list names ----

TEST(RomplanInput, AFifoWithoutAWriterIsReportedAtOnce) {
    SKIP_ON_WINDOWS();
    TempDir dir;
    make_fifo(dir, "f");
    expect_unread(dir, "f", fifo_report);
}

// A writer that keeps the FIFO open and has put a whole WAV file into it:
// romplan neither waits for the end nor takes a byte.
TEST(RomplanInput, AFifoWhoseWriterNeverClosesIsNotRead) {
    SKIP_ON_WINDOWS();
    TempDir dir;
    make_fifo(dir, "f");
    int writer = open((dir / "f").c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    const std::string wav = good_clip();
    ASSERT_EQ(write(writer, wav.data(), wav.size()), static_cast<ssize_t>(wav.size()));
    expect_unread(dir, "f", fifo_report);
    std::string left(wav.size() + 1, '\0');
    ssize_t got = read(writer, left.data(), left.size());
    close(writer);
    EXPECT_EQ(got, static_cast<ssize_t>(wav.size())) << "romplan took bytes from the FIFO";
}

// Named by a relative path (a line starting with '/' ends the list), and
// through a link that looks like a clip.
TEST(RomplanInput, DevicesAreNotRead) {
    SKIP_ON_WINDOWS();
    for (const char* device : {"/dev/null", "/dev/zero"}) {
        TempDir dir;
        expect_unread(dir, std::filesystem::relative(device, dir.path()).string(), device_report);
    }
    TempDir dir;
    std::filesystem::create_symlink("/dev/zero", dir / "zero.wav");
    expect_unread(dir, "zero.wav", device_report);
}

// A socket does not open: romplan shows wav2rom's own message.
TEST(RomplanInput, ASocketGivesWav2romsOpenMessage) {
    SKIP_ON_WINDOWS();
    TempDir dir;
    int s = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string path = dir / "s";
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(s);
    ConvertRun run = convert(dir, "s\n");
    const std::string message = said("msg_wav_fopen", "s", 6);
    EXPECT_EQ(run.result.out, message);
    expect_unread(dir, "s", message + cp932(stop_line + "  対策:上の名前(ｶﾚﾝﾄﾌｫﾙﾀﾞからの相対ﾊﾟｽ)を確認する\n"));
}

// What the report says of a FIFO, checked against wav2rom itself: it reads
// what a writer sends and stops at the data chunk, or at a chunk it skips.
TEST(RomplanInput, Wav2romStopsOnAFifoAsTheReportSays) {
    SKIP_ON_WINDOWS();
    Wav listed;
    listed.data = pcm16({1, 2, 3, 4});
    listed.before_data = chunk("LIST", "abcd");
    struct Case {
        const char* what;
        std::string wav;
        std::string message;
    } cases[] = {
        {"a plain clip", good_clip(), said("msg_wav_ftell", "f", 29)},
        {"a LIST chunk before the samples", wav_bytes(listed), said("msg_wav_fseek", "f", 29)},
    };
    for (const Case& c : cases) {
        TempDir dir;
        make_fifo(dir, "f");
        dir.write("in.wav", c.wav);
        dir.write("list.txt", "f\n");
        // The writer gives up after a while should wav2rom never open the FIFO.
        ToolResult r = run_limited({"sh", "-c", "timeout 20 sh -c 'cat in.wav >f' & exec \"$0\" \"$@\"",
                                    tool_path("WAV2ROM"), "o.hex", "s.txt", "list.txt", "8000", "8"},
                                   dir.path(), hang_limit_seconds);
        EXPECT_EQ(r.status, 1) << c.what;
        EXPECT_EQ(r.out, c.message) << c.what;
    }
}

// The names Windows opens as devices wherever they stand; on Linux they are
// names like any other.
TEST(RomplanInput, WindowsDeviceNamesAreDevicesOnlyThere) {
    struct Name {
        const char* name;
        bool device;
    } names[] = {
        {"NUL", true},        {"con.wav", true},    {"Aux.TXT", true},      {"prn .wav", true},
        {"com1", true},       {"LPT9.x.wav", true}, {"sub/Nul.wav", true},  {"COM0.wav", false},
        {"CONX.wav", false},  {"nul_.wav", false},  {"LPT10.wav", false},   {"xcon.wav", false},
    };
    TempDir dir;
    std::filesystem::create_directory(dir / "sub");
    std::string list;
    for (const Name& n : names) {
        dir.write(tool_file_name(n.name), good_clip());
        list += std::string(n.name) + "\n";
    }
    dir.write("list.txt", list);
    ToolResult r = romplan_in_time({"list.txt", "8000", "8"}, dir.path());
    EXPECT_EQ(r.err, "");
    unsigned number = 0;
    for (const Name& n : names) {
        char head[8];
        std::snprintf(head, sizeof head, "[%03u] ", ++number);
        char next[8];
        std::snprintf(next, sizeof next, "[%03u] ", number + 1);
        std::string block = lines_between(r.out, head, number == std::size(names) ? cp932("合計") : next);
        bool device = n.device && wav2rom_on_windows();
        EXPECT_EQ(block.find(device_report) != std::string::npos, device) << n.name << "\n" << block;
        EXPECT_EQ(block.find(said("msg_plan_verdict_ok")) != std::string::npos, !device) << n.name;
    }
}

// ---- The list from a pipe ----

struct PipedList {
    const char* name;
    std::string list;
    std::size_t cut_notes;   // the 254-byte cuts the report tells
    std::string fixed_name = "";  // the output of x.wav's fix command, if the list names x.wav
    std::string note = "";        // a line the report holds once, UTF-8
};

void PrintTo(const PipedList& c, std::ostream* os) { *os << c.name; }

class ListFromAPipe : public testing::TestWithParam<PipedList> {};

std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The same report, byte for byte, from the list read as a file, through
// /dev/stdin from a pipe, and through a FIFO that a writer fills, on a console
// of either encoding: the list is read once whatever it comes from, and a
// fixed file's name still never names a file the list gives after it.
TEST_P(ListFromAPipe, GivesTheReportOfTheFile) {
    SKIP_ON_WINDOWS();
    const PipedList& c = GetParam();
    TempDir dir;
    dir.write(std::string(254, 'n'), good_clip());
    dir.write("a.wav", good_clip());
    dir.write("tail.wav", mono16(16000, {1, 2, 3, 4}));
    dir.write("x.wav", adpcm_wav());
    dir.write("list.txt", c.list);
    make_fifo(dir, "p");
    ToolResult file = romplan_in_time({"list.txt", "8000", "8"}, dir.path());
    EXPECT_EQ(count_of(file.out, cp932("  注意:254ﾊﾞｲﾄを超える行")), c.cut_notes) << file.out;
    EXPECT_EQ(count_of(file.out, cp932("fgets()")), 0u);
    EXPECT_EQ(count_of(file.out, "'" + c.fixed_name + "'"), c.fixed_name.empty() ? 0u : 1u) << file.out;
    if (!c.note.empty()) {
        EXPECT_EQ(count_of(file.out, cp932(c.note)), 1u) << file.out;
    }
    for (const char* console : {"cp932", "utf-8"}) {
        SCOPED_TRACE(console);
        std::string run = std::string("exec env WAV2ROM_CONSOLE=") + console + " \"$0\" ";
        ToolResult from_file = run_romplan_sh(run + "list.txt 8000 8", dir.path());
        ToolResult piped = run_romplan_sh("cat list.txt | " + run + "/dev/stdin 8000 8", dir.path());
        ToolResult fifo = run_romplan_sh("timeout 20 sh -c 'cat list.txt >p' & " + run + "p 8000 8", dir.path());
        EXPECT_EQ(from_file.out, std::string(console) == "cp932" ? file.out : utf8_of_cp932(file.out));
        for (const ToolResult* r : {&piped, &fifo}) {
            EXPECT_EQ(r->status, file.status);
            EXPECT_EQ(r->out, from_file.out);
            EXPECT_EQ(r->err, "");
        }
    }
}

const std::string name_254(254, 'n');

INSTANTIATE_TEST_SUITE_P(
    Table, ListFromAPipe,
    testing::Values(PipedList{"LoneCrAfter254", name_254 + "\rx\na.wav\n", 1},
                    PipedList{"CrLfAfter254", name_254 + "\r\na.wav\n", 0},
                    PipedList{"MoreBytesAfter254", name_254 + "tail.wav\na.wav\n", 1},
                    PipedList{"LfAfter254", name_254 + "\na.wav", 0},
                    PipedList{"LoneCrAtTheEnd", name_254 + "\r", 1},
                    PipedList{"Exactly254AtTheEnd", name_254, 0},
                    PipedList{"TwoCutsInARow", name_254 + name_254 + "\r\r\n", 2},
                    PipedList{"BlankLinesAndTheEnd", "\r\n\na.wav\r\n\n/end\nnone.wav\n", 0},
                    PipedList{"FixedNameListedAfter", "x.wav\r\na.wav\r\nx_8000.wav\r\n", 0, "x_8000_2.wav"},
                    PipedList{"FixedNamesListedBeforeAndAfter", "x_8000_2.wav\nx.wav\nx_8000.wav\nx_8000_3.wav", 0,
                              "x_8000_4.wav"},
                    PipedList{"FixedNameListedPastTheSlash", "x.wav\n/\nx_8000.wav\n", 0, "x_8000.wav"},
                    PipedList{"FixedNameListedAfterACut", "x.wav\n" + name_254 + "x_8000.wav\n", 1, "x_8000_2.wav"},
                    // Past the "/" line the rest of the pipe is read, only to count its lines.
                    PipedList{"LinesAfterTheSlashCounted", "a.wav\n/\nx.wav\n\r\nnone.wav", 0, "",
                              worded("msg_plan_note_list_end", 2u, 3u)},
                    PipedList{"ALongSlashLine", "a.wav\n/" + name_254 + "\nx.wav\n", 0, "",
                              worded("msg_plan_note_list_end", 2u, 1u)},
                    PipedList{"NulInAName", std::string("a.wav\0x.wav\na.wav\n", 18), 0, "",
                              worded("msg_plan_note_nul", "a.wav")},
                    PipedList{"NulStartsALine", std::string("a.wav\n\0x.wav\na.wav\n", 19), 0, "",
                              worded("msg_plan_note_nul_line", 2u, 6u)}),
    [](const testing::TestParamInfo<PipedList>& info) { return std::string(info.param.name); });

// A list whose reading fails after its first lines: the report held for a
// fix command comes out first, its output named from the names read, then
// the converter's fgets() message, on a console of either encoding.
TEST(RomplanInput, AListThatFailsToReadEndsAfterTheReportHeldSoFar) {
    SKIP_ON_WINDOWS();
    SKIP_ON_WASM(wasm_lacks::preload);
    TempDir dir;
    dir.write("x.wav", adpcm_wav());
    dir.write("a.wav", good_clip());
    const std::string read = "x.wav\nx_8000.wav\na.wav\n";
    dir.write("whole.txt", read);
    dir.write("list.txt", read + "x_8000_2.wav\n");
    ToolResult whole = romplan_in_time({"whole.txt", "8000", "8"}, dir.path());
    std::string before_totals = whole.out.substr(0, whole.out.find(cp932("合計 ")));
    ASSERT_NE(before_totals.find("'x_8000_2.wav'"), std::string::npos) << whole.out;
    const std::string failed = cp932("入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のfgets()ｴﾗｰ fname:list.txt errno:5\n");
    for (const char* console : {"cp932", "utf-8"}) {
        SCOPED_TRACE(console);
        std::string run = "exec env ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD=" LIST_READ_FAILS
                          " LIST_READ_FAILS_AFTER=" + std::to_string(read.size()) +
                          " WAV2ROM_CONSOLE=" + console + " \"$0\" list.txt 8000 8";
        ToolResult r = run_romplan_sh(run, dir.path());
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "");
        std::string expected = before_totals + failed;
        EXPECT_EQ(r.out, std::string(console) == "cp932" ? expected : utf8_of_cp932(expected));
    }
}

// Past the "/" line wav2rom reads nothing, so a list that fails to read there
// still converts: the report tells the end line and that the rest went uncounted.
TEST(RomplanInput, AListThatFailsToReadPastItsEndStillConverts) {
    SKIP_ON_WINDOWS();
    SKIP_ON_WASM(wasm_lacks::preload);
    TempDir dir;
    dir.write("a.wav", good_clip());
    const std::string read = "a.wav\n/\n";
    dir.write("list.txt", read + "a.wav\nb.wav\n");
    ToolResult whole = romplan_in_time({"list.txt", "8000", "8"}, dir.path());
    const std::string counted = said("msg_plan_note_list_end", 2u, 2u);
    ASSERT_NE(whole.out.find(counted), std::string::npos) << whole.out;
    for (const char* console : {"cp932", "utf-8"}) {
        SCOPED_TRACE(console);
        std::string run = "exec env ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD=" LIST_READ_FAILS
                          " LIST_READ_FAILS_AFTER=" + std::to_string(read.size()) +
                          " WAV2ROM_CONSOLE=" + console + " \"$0\" list.txt 8000 8";
        ToolResult r = run_romplan_sh(run, dir.path());
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        std::string expected = whole.out;
        expected.replace(expected.find(counted), counted.size(), said("msg_plan_note_list_end_unread", 2u, 5));
        EXPECT_EQ(r.out, std::string(console) == "cp932" ? expected : utf8_of_cp932(expected));
    }
}

// ---- The format line beside the verdict ----

std::string riff(const std::string& chunks) { return "RIFF" + le32(4 + chunks.size()) + "WAVE" + chunks; }

std::string fmt(std::uint32_t rate, std::uint16_t channels = 1, std::uint16_t bits = 16) {
    Wav wav;
    wav.rate = rate;
    wav.channels = channels;
    wav.bits = bits;
    return chunk("fmt ", fmt_body(wav));
}

std::string lists(unsigned n) {
    std::string chunks;
    for (unsigned k = 0; k < n; ++k) chunks += chunk("LIST", "");
    return chunks;
}

const std::string samples = chunk("data", pcm16(std::vector<std::int16_t>(600, 1000)));

struct Format {
    const char* name;
    std::string wav;
    std::string kind;  // the format line, UTF-8
    bool converts;
};

void PrintTo(const Format& f, std::ostream* os) { *os << f.name; }

class FormatLine : public testing::TestWithParam<Format> {};

// The format line, and wav2rom's run on the same file: its status, and its
// script line or its message in romplan's report.
TEST_P(FormatLine, AgreesWithTheVerdictAndWithWav2rom) {
    const Format& f = GetParam();
    TempDir dir;
    dir.write("a.wav", f.wav);
    dir.write("list.txt", "a.wav\n");
    ToolResult plan = romplan_in_time({"list.txt", "8000", "16"}, dir.path());
    ConvertRun run = convert(dir, "a.wav\n", "8000", "16");
    EXPECT_EQ(line_starting(plan.out, "  形式:"), cp932(f.kind));
    EXPECT_EQ(plan.status, f.converts ? 0 : 1);
    EXPECT_EQ(run.result.status, plan.status);
    EXPECT_EQ(plan.out.find(said("msg_plan_verdict_ok")) != std::string::npos, f.converts);
    const std::string& foreseen = f.converts ? run.script : run.result.out;
    EXPECT_FALSE(foreseen.empty());
    EXPECT_NE(plan.out.find(foreseen), std::string::npos) << "romplan:\n" << plan.out << "wav2rom:\n" << foreseen;
}

const std::string junk = chunk("JUNK", "xyz");

INSTANTIATE_TEST_SUITE_P(
    Table, FormatLine,
    testing::Values(
        Format{"TwoFmtChunksTheSecondUsed", riff(fmt(8000) + fmt(22050) + samples),
               wav_kind(22050, 1, 16, "msg_plan_word_pcm"), true},
        Format{"SixtyFourEmptyListsBeforeFmt", riff(lists(64) + fmt(11025) + samples),
               wav_kind(11025, 1, 16, "msg_plan_word_pcm"), true},
        Format{"FiveThousandListsBeforeStereo", riff(lists(5000) + fmt(16000, 2) + lists(3) + samples),
               wav_kind(16000, 2, 16, "msg_plan_word_pcm"), true},
        Format{"EightBitAfterSixteen", riff(fmt(8000) + fmt(8000, 1, 8) + samples),
               wav_kind(8000, 1, 8, "msg_plan_word_pcm"), true},
        Format{"TheRefusedSecondFmt", riff(fmt(8000) + fmt(8000, 3) + samples),
               wav_kind(8000, 3, 16, "msg_plan_word_pcm"), false},
        Format{"TheRefusedFirstFmtNotTheLaterOne", riff(fmt(0) + fmt(8000) + samples),
               wav_kind(0, 1, 16, "msg_plan_word_pcm"), false},
        // Refused at its last byte: the bits end the fmt chunk.
        Format{"TheRefusedBitsNotTheLaterFmt", riff(fmt(8000, 1, 24) + fmt(8000) + samples),
               wav_kind(8000, 1, 24, "msg_plan_word_pcm"), false},
        Format{"TheLastFmtBeforeTheData", riff(fmt(16000) + fmt(7000) + samples),
               wav_kind(7000, 1, 16, "msg_plan_word_pcm"), false},
        Format{"ListsBefore24Bits", riff(lists(100) + fmt(8000, 1, 24) + samples),
               wav_kind(8000, 1, 24, "msg_plan_word_pcm"), false},
        Format{"NoFmtAfterTheLists", riff(lists(100) + samples + fmt(8000)),
               wording("msg_plan_kind_wav_no_fmt"), false},
        // Past a chunk wav2rom refuses by its name the walk looks 64 chunks further.
        Format{"FmtTheSixtyFourthChunkPastTheRefusal", riff(junk + lists(63) + fmt(8000) + samples),
               wav_kind(8000, 1, 16, "msg_plan_word_pcm"), false},
        Format{"FmtTheSixtyFifthChunkPastTheRefusal", riff(junk + lists(64) + fmt(8000) + samples),
               wording("msg_plan_kind_wav_no_fmt"), false}),
    [](const testing::TestParamInfo<Format>& info) { return std::string(info.param.name); });

}  // namespace
