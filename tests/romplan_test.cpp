// romplan end to end: its prediction against what wav2rom then does on the
// same list, and its own texts for names, timing, levels and totals.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "convert_run.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"
#include "wording.hpp"

namespace {

using namespace std::string_literals;
using Files = std::vector<std::pair<std::string, std::string>>;  // name, bytes

// n frames of 16-bit samples at rate, a ramp over most of the range.
std::string ramp16(std::uint32_t rate, std::size_t n, std::uint16_t channels = 1) {
    std::vector<std::int16_t> s;
    for (std::size_t i = 0; i < n * channels; ++i) {
        // Samples are interleaved, so n frames of two channels take 2n values. 7919 shares no
        // factor with 60000, so the values visit the whole span from -30000 to 29999 before one
        // repeats: i = 0 gives -30000, i = 1 gives -22081, and i = 8 wraps to 3352 - 30000 =
        // -26648. Neighbouring samples therefore lie far apart, and even a short clip has a wide
        // level range that brings no level warning.
        s.push_back(static_cast<std::int16_t>((i * 7919) % 60000 - 30000));
    }
    return wav16(rate, channels, s);
}

// The base that the refused and odd files are derived from: eight samples, with the header fields
// left at Wav's defaults, which the format lines expected below show to be 8000 Hz, one channel
// and 16-bit integer PCM. At a list rate of 8000 it needs no rounding, so whatever a test changes
// is the one thing that sets it apart.
Wav good() {
    Wav wav;
    wav.data = pcm16({-20000, 20000, -10000, 10000, 0, 300, -300, 5000});
    return wav;
}

// Gives the bytes of good() after one change. The parameter is a plain function pointer, so a
// lambda passed here must not capture. Each call starts from a fresh good(), so no change carries
// over to another case.
std::string with(void (*change)(Wav&)) {
    Wav wav = good();
    change(wav);
    return wav_bytes(wav);
}

// The visible form romplan gives a name that holds a control byte, in the
// lines of wav2rom it repeats: <BOM> for a byte order mark, <SP> for a space
// at either end, <TAB>, <CR> and <0xNN> for the other controls. The names of
// these lists are ASCII after any byte order mark; one that holds neither a
// mark, which is hidden, nor a control is repeated as it is.
std::string visible(const std::string& name) {
    // Searching for blanks and controls starts after a byte order mark, whose own bytes are 0x80
    // and above and would trip the ASCII check below.
    std::size_t start = name.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    bool has_control = false;
    for (std::size_t i = start; i < name.size(); ++i) {
        auto b = static_cast<unsigned char>(name[i]);
        EXPECT_LT(b, 0x80) << "only ASCII names are mapped here: " << name;
        has_control = has_control || b < 0x20 || b == 0x7F;
    }
    // Spaces at the ends are marked only once a control or a byte order mark has put the name in
    // its visible form. So "a.wav " comes back with its space untouched, while " \rb\x7f.wav"
    // becomes "<SP><CR>b<0x7F>.wav". A tab counts as a control here, being below 0x20.
    if (!has_control && start == 0) return name;
    // The first and last bytes that are no blank bound the middle of the name. A space between
    // them is printed as it is; one outside them is an edge.
    std::size_t first = name.find_first_not_of(" \t", start);
    std::size_t last = name.find_last_not_of(" \t");
    std::string shown = start ? "<BOM>" : "";
    for (std::size_t i = start; i < name.size(); ++i) {
        auto b = static_cast<unsigned char>(name[i]);
        // In a name of blanks alone there is no first byte to compare with, and each space counts
        // as an edge.
        bool at_edge = first == std::string::npos || i < first || i > last;
        // Holds "<0x1B>" and its terminating NUL, seven bytes in all.
        char code[8];
        std::snprintf(code, sizeof code, "<0x%02X>", b);
        // Tab and CR are tested before the general range of controls, since both fall in it and
        // would otherwise come out as <0x09> and <0x0D>. A space inside the name reaches the last
        // arm and stands for itself.
        shown += b == '\t' ? "<TAB>" : b == ' ' && at_edge ? "<SP>" : b == '\r' ? "<CR>"
               : b < 0x20 || b == 0x7F ? code : std::string(1, name[i]);
    }
    return shown;
}

// A script line (";NAME" then CR LF) with its name made visible.
std::string visible_script_line(const std::string& line) {
    // The first semicolon is the one before the name, as the fields ahead of it hold none; later
    // ones belong to the name. The line must end in CR LF, which is left out of the mapping so
    // that its CR does not turn into <CR>.
    std::size_t at = line.find(';') + 1;
    std::size_t end = line.size() - 2;
    return line.substr(0, at) + visible(line.substr(at, end - at)) + line.substr(end);
}

// A message of wav2rom with the name after " fname:" made visible, up to a
// trailing " errno:N" or the CR LF.
std::string visible_message(const std::string& line) {
    std::size_t at = line.find(" fname:");
    if (at == std::string::npos) return line;
    // Steps over the seven characters of " fname:", so that at is the first byte of the name.
    at += 7;
    std::size_t end = line.size() - 2;
    std::size_t err = line.rfind(" errno:");
    // An errno counts as the message's own only when it starts after the name's beginning and
    // nothing but digits stands between it and the CR LF. In " fname:a\x01.wav errno:2" the name
    // handed to visible() is a\x01.wav. The name's end must be exact, because visible() treats
    // spaces at the end differently from those inside.
    if (err != std::string::npos && err >= at && line.find_first_not_of("0123456789", err + 7) == end) {
        end = err;
    }
    return line.substr(0, at) + visible(line.substr(at, end - at)) + line.substr(end);
}

// The results of both programs on one list, returned so that a caller can check more of the same
// run, as ListEnds does with the plan's text.
struct Both {
    ConvertRun wav2rom;
    ToolResult plan;
};

// Runs romplan, then wav2rom, on the same files and list, and checks that
// romplan foresaw what wav2rom did: the same status, every script line in
// order, the failure message after them (each with its name made visible),
// the byte count in the totals. And romplan leaves no file behind.
Both expect_prediction(const Files& files, const std::string& list, const std::string& rate,
                       const std::string& bits) {
    TempDir dir;
    for (const auto& [name, bytes] : files) dir.write(tool_file_name(name), bytes);
    dir.write("list.txt", list);
    // Taken after the clips and the list are written, so a name that appears in the later
    // comparison can come only from romplan.
    std::set<std::string> before = names_in(dir.path());
    ToolResult plan = run_romplan({"list.txt", rate, bits}, dir.path());
    // Compared before convert() gets the same folder; after it, files that the converter leaves
    // could no longer be told from romplan's.
    EXPECT_EQ(names_in(dir.path()), before) << "romplan wrote a file";
    EXPECT_EQ(plan.err, "");
    ConvertRun run = convert(dir, list, rate, bits);
    EXPECT_EQ(plan.status, run.result.status) << "romplan:\n" << plan.out << "wav2rom:\n" << run.result.out;
    // A failed run leaves no script: its lines are the console's before the message.
    std::size_t last_line = run.result.out.rfind('\n', run.result.out.size() - 2);
    // The script lines wav2rom got as far as. After success they come from the script itself;
    // after a failure they are the console text up to the start of its last line, which is the
    // message. If the console holds that one line alone, as when the first clip is refused, there
    // are no script lines to look for.
    const std::string script =
        run.result.status == 0 ? run.script
        : last_line == std::string::npos ? ""
                                         : run.result.out.substr(0, last_line + 1);
    // at is where the next search starts, and moves past each line found: that is what makes the
    // order count, and makes a repeated line need a second match. script_end keeps the end of the
    // last line that was found, from which the failure message is then sought.
    std::size_t at = 0;
    std::size_t script_end = 0;
    for (std::size_t start = 0; start < script.size();) {
        // Each script line ends in LF, which the loop counts on to move forward.
        std::size_t end = script.find('\n', start) + 1;
        std::string line = visible_script_line(script.substr(start, end - start));
        at = plan.out.find(line, at);
        EXPECT_NE(at, std::string::npos) << "line missing or out of order: " << line;
        // Going on would add to npos, which wraps around to a small number and would restart the
        // search near the top of the report.
        if (at == std::string::npos) break;
        at += line.size();
        script_end = at;
        start = end;
    }
    // The console shows the script lines before anything else, so cutting off their length leaves
    // the failure message or, after success, the closing line with the byte count.
    std::string console_rest = run.result.out.substr(script.size());
    // The message has to come after the last script line, not merely somewhere in the report. What
    // romplan prints for later clips is not compared here, since wav2rom has stopped and says
    // nothing of them.
    if (run.result.status == 1) {
        EXPECT_NE(plan.out.find(visible_message(console_rest), script_end), std::string::npos)
            << "wav2rom's message is not foreseen: " << console_rest;
    } else if (run.result.status == 0) {
        // The first run of digits in the closing line is the number of bytes in the image.
        std::string count = console_rest.substr(console_rest.find_first_of("0123456789"));
        count = count.substr(0, count.find_first_not_of("0123456789"));
        // The opening parenthesis after the count closes it off: without it, a count of 330 would
        // also match a total of 3306.
        EXPECT_NE(plan.out.find(cp932("ｲﾒｰｼﾞﾊﾞｲﾄ数:" + count + "(")), std::string::npos)
            << "the totals miss wav2rom's " << count << " bytes";
    }
    return {run, plan};
}

// ---- The prediction on a table of lists ----

struct ListCase {
    // The name becomes part of the test's name, so googletest wants it unique within its table and
    // made of letters and digits. rate and bits are the words given on the command line, not
    // numbers, and list holds the list's raw bytes, NULs included.
    const char* name;
    Files files;
    std::string list;
    const char* rate;
    const char* bits;
};

// Googletest finds this by the argument's type and prints the case's name in its messages. Without
// a printer it would dump the raw bytes of the struct.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

// An empty fixture: it ties the one test below to several tables, each of which registers its
// cases under its own prefix, such as Capacity/Prediction.
class Prediction : public testing::TestWithParam<ListCase> {};

TEST_P(Prediction, AgreesWithWhatWav2romDoes) {
    const ListCase& c = GetParam();
    // A case states its input and not its outcome: the status, the script lines and the message to
    // expect all come from wav2rom's own run.
    expect_prediction(c.files, c.list, c.rate, c.bits);
}

// A refused file between two good ones: wav2rom stops at it, romplan goes on.
ListCase refused(const char* name, std::string bytes) {
    // The clip in front makes sure that a script line precedes the message, so the order of the
    // two is checked as well. At 8000 the third clip is a plain group of two frames, 80 frames
    // giving 40 samples, and romplan still has to report it after the stop.
    return {name, {{"a.wav", ramp16(8000, 50)}, {"bad.wav", std::move(bytes)}, {"c.wav", ramp16(16000, 80)}},
            "a.wav\nbad.wav\nc.wav\n", "8000", "8"};
}

// As long as the longest name taken from a line in one piece. A clip of this name can exist, as
// common file systems allow 255 bytes.
const std::string long_name(254, 'n');

// Several cases sit one step outside a limit: 7999 against a list rate of 8000, 100001 Hz against
// 100000. The first two replace four bytes of a good file in place, at offset 0 and at offset 8,
// so its length and the rest of it stay the same. CutAfterFmtName keeps the 12 bytes of the RIFF
// head and the four of the chunk's name, but not its size. FolderAsFile lists ".", which exists
// but is a folder.
INSTANTIATE_TEST_SUITE_P(
    Refusals, Prediction,
    testing::Values(
        refused("NotRiff", "RIFX" + wav_bytes(good()).substr(4)),
        refused("NotWave", wav_bytes(good()).substr(0, 8) + "AVI " + wav_bytes(good()).substr(12)),
        refused("FmtOf20", with([](Wav& w) { w.fmt_size = 20; })),
        refused("FloatTag", with([](Wav& w) { w.format = 3; w.bits = 32; })),
        refused("ThreeChannels", with([](Wav& w) { w.channels = 3; })),
        refused("RateZero", with([](Wav& w) { w.rate = 0; })),
        refused("RateAbove100k", with([](Wav& w) { w.rate = 100001; })),
        refused("Bits24", with([](Wav& w) { w.bits = 24; })),
        refused("EmptyData", with([](Wav& w) { w.data.clear(); })),
        refused("RateBelowP4", with([](Wav& w) { w.rate = 7999; })),
        refused("JunkChunk", with([](Wav& w) { w.before_data = chunk("JUNK", "xx"); })),
        refused("CutAfterFmtName", wav_bytes(good()).substr(0, 16)),
        refused("Empty", ""),
        refused("Mp3Bytes", std::string("ID3\x03\0\0\0\0\0\0", 10) + "\xFF\xFB\x90\x00"),
        ListCase{"DataBeforeFmt",
                 {{"a.wav", "RIFF" + le32(20) + "WAVE" + chunk("data", "abcd") + chunk("fmt ", fmt_body(good()))},
                  {"b.wav", ramp16(8000, 10)}},
                 "a.wav\nb.wav\n", "8000", "8"},
        ListCase{"MissingFile", {{"b.wav", ramp16(8000, 10)}}, "a.wav\nb.wav\n", "8000", "16"},
        ListCase{"FolderAsFile", {{"b.wav", ramp16(8000, 10)}}, "b.wav\n.\nb.wav\n", "8000", "12"}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// The mark is written as a literal of its own, apart from "a.wav": in one literal the hex escape
// would swallow the "a" as a further digit. The s suffix keeps the bytes after a NUL, where a
// plain literal would end. In CutAt254 the rest of the line names a clip that exists, so both
// parts can convert; in NulInACutLine the name ends after one byte, yet the cut still falls at
// 254, made up of "a", the NUL and 252 fillers.
INSTANTIATE_TEST_SUITE_P(
    ListLines, Prediction,
    testing::Values(
        ListCase{"ByteOrderMark", {{"a.wav", ramp16(8000, 20)}}, "\xEF\xBB\xBF" "a.wav\r\na.wav\r\n", "8000", "8"},
        ListCase{"TrailingSpace", {{"a.wav", ramp16(8000, 20)}}, "a.wav \na.wav\n", "8000", "8"},
        ListCase{"LeadingTab", {{"a.wav", ramp16(8000, 20)}}, "\ta.wav\na.wav\n", "8000", "8"},
        ListCase{"LoneCr", {{"a.wav", ramp16(8000, 20)}}, "a.wav\rb\na.wav\n", "8000", "8"},
        ListCase{"ControlByte", {{"a.wav", ramp16(8000, 20)}}, "a\x01.wav\na.wav\n", "8000", "8"},
        ListCase{"EscapeAndCrInNamesThatConvert",
                 {{"a\x1b[2K.wav", ramp16(8000, 20)}, {" \rb\x7f.wav", ramp16(8000, 30)}, {"c.wav", ramp16(8000, 9)}},
                 "a\x1b[2K.wav\n \rb\x7f.wav\r\nc.wav\n\x1b\n", "8000", "8"},
        ListCase{"BlankLinesAndCrLf", {{"a.wav", ramp16(8000, 20)}}, "\n\r\na.wav\r\n\r\n\na.wav", "8000", "12"},
        ListCase{"SlashEndsTheList", {{"a.wav", ramp16(8000, 20)}}, "a.wav\n/a.wav\nmissing.wav\n", "8000", "8"},
        ListCase{"LastLineWithoutLineEnd", {{"a.wav", ramp16(8000, 20)}}, "a.wav\na.wav", "8000", "16"},
        ListCase{"CutAt254",
                 {{long_name, ramp16(8000, 20)}, {"tail.wav", ramp16(16000, 20)}},
                 long_name + "tail.wav\n", "8000", "8"},
        ListCase{"CutAt254BeforeALoneCr",
                 {{long_name, ramp16(8000, 20)}},
                 long_name + "\rx\n", "8000", "8"},
        ListCase{"Exactly254ThenCrLf",
                 {{long_name, ramp16(8000, 20)}, {"a.wav", ramp16(8000, 30)}},
                 long_name + "\r\na.wav\n", "8000", "8"},
        // The converter's name ends at a NUL; a line that starts with one is blank to it.
        ListCase{"NulInAName", {{"a", ramp16(8000, 20)}}, "a\0.wav\na\0\na\n"s, "8000", "8"},
        ListCase{"NulStartsALine", {{"a.wav", ramp16(8000, 20)}}, "\0missing.wav\na.wav\n"s, "8000",
                 "8"},
        ListCase{"NulInACutLine", {{"a", ramp16(8000, 20)}, {"tail.wav", ramp16(8000, 30)}},
                 std::string("a\0", 2) + std::string(252, 'x') + "tail.wav\n", "8000", "8"},
        ListCase{"SlashFirst", {{"a.wav", ramp16(8000, 20)}}, "/\na.wav\n", "8000", "8"}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// The check compares a clip's byte address plus its number of samples with 0x1000000. At 8 bits
// 0xC00000 + 0x400000 just fits and one sample more does not. At 12 bits the first clip takes
// 0xF00000 bytes, and 0x200000 samples more go past. ImagePastTheLimitAt16 passes, as 0xC00000 +
// 0x400000 is the limit itself, though the second clip's 0x800000 bytes end the image at
// 0x1400000. declared8 gives a clip that declares so many 8-bit samples.
INSTANTIATE_TEST_SUITE_P(
    Capacity, Prediction,
    testing::Values(
        ListCase{"ExactlyFullAt8", {{"a.wav", declared8(0xC00000)}, {"b.wav", declared8(0x400000)}},
                 "a.wav\nb.wav\n", "8000", "8"},
        ListCase{"OneSampleMoreAt8",
                 {{"a.wav", declared8(0xC00000)}, {"b.wav", declared8(0x400001)}, {"c.wav", ramp16(8000, 99)}},
                 "a.wav\nb.wav\nc.wav\n", "8000", "8"},
        ListCase{"PastTheLimitAt12", {{"a.wav", declared8(0xA00000)}, {"b.wav", declared8(0x200000)}},
                 "a.wav\nb.wav\n", "8000", "12"},
        ListCase{"PastTheLimitAt16", {{"a.wav", declared8(0x800000)}, {"b.wav", declared8(0x10)}},
                 "a.wav\nb.wav\n", "8000", "16"},
        ListCase{"ImagePastTheLimitAt16", {{"a.wav", declared8(0x600000)}, {"b.wav", declared8(0x400000)}},
                 "a.wav\nb.wav\n", "8000", "16"}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// The file's rate over the list's is rounded to a whole number of frames that make one sample:
// 22050 / 16000 gives 1, 48000 / 8000 exactly 6, 44100 / 8000 = 5.51 also 6. 999 stereo frames are
// 166 such groups with three frames over. At 1000 the group for 100000 Hz is 100 frames, so 300
// frames give three samples, while 44100 Hz needs 44 frames and b.wav has just 30.
INSTANTIATE_TEST_SUITE_P(
    Rates, Prediction,
    testing::Values(
        ListCase{"RoundingBadly", {{"a.wav", ramp16(22050, 500)}, {"b.wav", ramp16(16000, 500)}},
                 "a.wav\nb.wav\n", "16000", "16"},
        ListCase{"RoundingWell", {{"a.wav", ramp16(48000, 600, 2)}, {"b.wav", ramp16(16000, 500)}},
                 "a.wav\nb.wav\n", "8000", "12"},
        ListCase{"StereoSixFrames", {{"a.wav", ramp16(44100, 999, 2)}}, "a.wav\n", "8000", "8"},
        ListCase{"SlowestAndFastest", {{"a.wav", ramp16(100000, 300)}, {"b.wav", ramp16(44100, 30)}},
                 "a.wav\nb.wav\n", "1000", "16"}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// ---- The prediction on generated lists ----

struct Random {
    // A linear congruential generator whose state wraps at 32 bits. It is set to the seed when the
    // struct is made, and each draw advances it.
    std::uint32_t state;
    std::uint32_t below(std::uint32_t n) {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods, so the lowest eight are
        // dropped before the remainder is taken. The result runs from 0 to n - 1, and n must not
        // be 0.
        return (state >> 8) % n;
    }
};

// A pool of good, refused and large clips, and lists drawn from it with the
// list's own oddities mixed in.
TEST(Prediction, AgreesOnGeneratedLists) {
    // The whole pool is written into a fresh folder for each list. m1k.wav is slower than every
    // rate drawn below but 1000, so it is refused at the others. big.wav is there for the capacity
    // check: at 8000 and 8 bits two of them end at 0xE00000 and a third does not fit. This plain
    // test belongs to the suite Prediction itself, while the tables' cases carry a prefix, so a
    // filter of Prediction.* picks this test alone.
    const Files pool = {
        {"m8k.wav", ramp16(8000, 400)},
        {"m11k.wav", ramp16(11025, 300)},
        {"s22k.wav", ramp16(22050, 300, 2)},
        {"m44k.wav", ramp16(44100, 900)},
        {"m1k.wav", ramp16(1000, 3)},
        {"big.wav", declared8(0x700000)},
        {"silent.wav", with([](Wav& w) { w.data = pcm16(std::vector<std::int16_t>(50, 7)); })},
        {"float.wav", with([](Wav& w) { w.format = 3; w.bits = 32; })},
        {"c3.wav", with([](Wav& w) { w.channels = 3; })},
        {"junk.wav", with([](Wav& w) { w.before_fmt = chunk("JUNK", "1234"); })},
        {"fact.wav", with([](Wav& w) { w.before_data = chunk("fact", "1234") + chunk("LIST", "abc"); })},
        {"empty.wav", ""},
    };
    // The sizes of these arrays are repeated as the arguments of below() where they are indexed,
    // so an added entry needs its number changed there too.
    const char* rates[] = {"1000", "8000", "11025", "16000", "22050", "44100"};
    const char* bits[] = {"8", "12", "16"};
    // Half of the entries are empty, which leaves about half of the names plain. A CR here does
    // nothing before a lone LF, as the two read as one line end; before CR LF it stays behind as a
    // byte of the name.
    const char* oddities[] = {"", "", "", " ", "\r", "\t"};
    // The seed is fixed, so a rerun draws the same lists. One draw more or less in the loop
    // changes every list after it.
    Random random{20261220};
    for (int n = 0; n < 24; ++n) {
        std::string list;
        unsigned names = 1 + random.below(6);
        for (unsigned k = 0; k < names; ++k) {
            // About one name in five has an empty line before it.
            if (random.below(5) == 0) list += random.below(2) ? "\n" : "\r\n";
            // About one name in nine is of a file that is not in the pool. The draw from the pool
            // happens only for the others.
            std::string name = random.below(9) == 0 ? "none.wav" : pool[random.below(pool.size())].first;
            list += name + oddities[random.below(6)] + (random.below(3) ? "\n" : "\r\n");
        }
        // m8k.wav is a good clip, so a program that read past the "/" line would add a script line
        // or place a clip too many.
        if (random.below(6) == 0) list += "/end\nm8k.wav\n";
        // PrintToString escapes the controls, so a failing list can be copied from the message
        // into a case of its own.
        SCOPED_TRACE("list " + std::to_string(n) + ": " + testing::PrintToString(list));
        expect_prediction(pool, list, rates[random.below(6)], bits[random.below(3)]);
    }
}

// ---- romplan's own texts ----

TEST(Romplan, TooFewParametersGiveTheUsageAndStatus9) {
    TempDir dir;
    ToolResult r = run_romplan({"list.txt", "8000"}, dir.path());
    EXPECT_EQ(r.status, 9);
    // The help text word for word. The tests that follow take it from the program's own run, so
    // this is the one place that pins its wording.
    EXPECT_EQ(r.out, cp932("romplan list-file rate bits\n"
                           "【ﾊﾟﾗﾒｰﾀ】\nP1:入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のﾊﾟｽ名(wav2romのP3)\n"
                           "P2:変換後のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ[sps](1000～44100)(wav2romのP4)\n"
                           "P3:変換後の量子化ﾋﾞｯﾄ数(8･12･16の何れか)(wav2romのP5)\n"
                           "--help(-h):この表示 --version:ﾊﾞｰｼﾞｮﾝ 詳しくはman romplan\n"));
    EXPECT_TRUE(names_in(dir.path()).empty());
}

// Alone on the command line, --help and -h give the usage and --version the
// version, with status 0; beside other parameters they are a list's name.
TEST(Romplan, HelpAndVersionAlone) {
    TempDir dir;
    // Without parameters romplan prints the same usage, which saves repeating it here; the status
    // for too few parameters was checked above.
    const std::string usage = run_romplan({}, dir.path()).out;
    // "--help" beside "8000" makes two parameters, one too few, hence status 9. "--version" with
    // two more makes three, a full command line: it is then taken as the path of the list, which
    // does not exist, and errno 2 says so.
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out;
    } cases[] = {
        {{"--help"}, 0, usage},
        {{"-h"}, 0, usage},
        {{"--version"}, 0, std::string("romplan ") + PROJECT_VERSION + "\r\n"},
        {{"--help", "8000"}, 9, usage},
        {{"--version", "8000", "8"}, 1,
         said("msg_list_fopen", "--version", 2)},
    };
    for (const Case& c : cases) {
        ToolResult r = run_romplan(c.args, dir.path());
        EXPECT_EQ(r.status, c.status) << c.args[0];
        EXPECT_EQ(r.out, c.out) << c.args[0];
        EXPECT_EQ(r.err, "");
    }
}

// The settings are read and refused as wav2rom reads and refuses them, in its words.
TEST(Romplan, SettingsAndListAsWav2romTakesThem) {
    // The limits and the values just beyond them, and texts that are not plain numbers. 65544 is
    // 65536 + 8, which would pass for 8 if the number were cut to 16 bits. " +8000Hz" has a space,
    // a sign and a unit around its digits. Whether a setting is taken or refused is decided by
    // wav2rom's run.
    const std::vector<std::pair<std::string, std::string>> settings = {
        {"999", "8"}, {"44101", "8"}, {"abc", "8"}, {"-1", "16"}, {"8000", "10"},
        {"8000", "65544"}, {" +8000Hz", "12"}, {"44100", "16"}, {"1000", "8"}};
    for (const auto& [rate, bits] : settings) {
        SCOPED_TRACE(rate + " " + bits);
        // The clip's 44100 Hz is the highest rate the settings allow, so where the rate and bits
        // are accepted the clip is not too slow for them.
        expect_prediction({{"a.wav", ramp16(44100, 100)}}, "a.wav\n", rate, bits);
    }
    TempDir dir;
    ToolResult plan = run_romplan({"none.txt", "8000", "8"}, dir.path());
    // wav2rom takes the two files it writes first, so its third to fifth parameters are romplan's
    // three. With no list to read, the two programs must print exactly the same text.
    ToolResult converter = run_wav2rom({"o.hex", "s.txt", "none.txt", "8000", "8"}, dir.path());
    EXPECT_EQ(plan.status, 1);
    EXPECT_EQ(plan.out, converter.out);
}

// One list, every line romplan prints for it.
TEST(Romplan, WholeReportOfAGoodAndARefusedClip) {
    TempDir dir;
    dir.write("a.wav", ramp16(22050, 2205));
    // Only the header says 24 bits; the sample bytes stay as they were. The clip is refused for
    // what it declares.
    dir.write("b.wav", with([](Wav& w) { w.bits = 24; }));
    dir.write("list.txt", "a.wav\nb.wav\n");
    ToolResult r = run_romplan({"list.txt", "16000", "12"}, dir.path());
    EXPECT_EQ(r.status, 1);
    // 22050 / 16000 rounds to groups of one frame, so a.wav has 2205 samples. At 12 bits two
    // samples share three bytes and the odd one is dropped: 2204 samples, 0x89c, in 3306 bytes. 8
    // and 16 bits keep it, 2205 and 4410 bytes. The lowest sample, -30000, is 2768 = 0x0ad0 once
    // 0x8000 is added. The script line stands outside cp932() and spells out its CR LF, which the
    // other lines write as a bare \n.
    EXPECT_EQ(r.out,
              "[001] " + cp932("名前:a.wav\n") +
                  "\t\tvos_mac\t0x000000,0x00089c,16000\t;a.wav\r\n" +
                  cp932("  判定:変換できる\n"
                        "  形式:WAV 22050Hz 1ﾁｬﾝﾈﾙ(ﾓﾉﾗﾙ) 16ﾋﾞｯﾄ 整数PCM\n"
                        "  ｸﾞﾙｰﾌﾟ:1ﾌﾚｰﾑ(1ｻﾝﾌﾟﾙ) 実際のﾚｰﾄ:22050.0Hz 指定:16000Hz\n"
                        "  時間:0.100秒 機器上:0.138秒 37.8%長い、27.4%遅く低く鳴る\n"
                        "  警告:長さが37.8%、速さと音の高さが27.4%ずれる(ﾌｧｲﾙのﾚｰﾄが指定ﾚｰﾄの整数倍でない)\n"
                        "  対策:romfixで直せる (ﾘｽﾄ全体のromfixｺﾏﾝﾄﾞは最後に示す)\n"
                        "  ｱﾄﾞﾚｽ:0x000000 ｻﾝﾌﾟﾙ数:2204 ﾊﾞｲﾄ数:3306(12ﾋﾞｯﾄ)\n"
                        "  ﾚﾍﾞﾙ範囲:0x0ad0～0xf50d\n"
                        "[002] 名前:b.wav\n"
                        "入力ﾌｧｲﾙ(WAV)のｻﾝﾌﾟﾙ当たりﾋﾞｯﾄ数が8(ﾋﾞｯﾄ)または16(ﾋﾞｯﾄ)でない fname:b.wav\n"
                        "  判定:wav2romはここで停止する (以降のｸﾘｯﾌﾟはこの行が無いものとして配置)\n"
                        "  形式:WAV 8000Hz 1ﾁｬﾝﾈﾙ(ﾓﾉﾗﾙ) 24ﾋﾞｯﾄ 整数PCM\n"
                        "  対策:romfixで直せる (ﾘｽﾄ全体のromfixｺﾏﾝﾄﾞは最後に示す)\n"
                        "合計 ｸﾘｯﾌﾟ数:1 ｻﾝﾌﾟﾙ数:2204 ｲﾒｰｼﾞﾊﾞｲﾄ数:3306(0x1000000の0.0%)\n"
                        "8ﾋﾞｯﾄなら:2205ﾊﾞｲﾄ\n"
                        "12ﾋﾞｯﾄなら:3306ﾊﾞｲﾄ\n"
                        "16ﾋﾞｯﾄなら:4410ﾊﾞｲﾄ\n"
                        "容量ﾁｪｯｸ:全ｸﾘｯﾌﾟ通過\n"
                        "警告のあるｸﾘｯﾌﾟ:1個 (wav2romはそこで停止しないが、上の警告を確認する)\n"
                        "結果:wav2romは[002]で停止する 停止の原因になるｸﾘｯﾌﾟ:1個\n"
                        "対策:romfix 'list.txt' 16000 'list_16000'\n"));
}

// A WAV file with a fmt chunk of its own making.
std::string wav_with_fmt(const std::string& fmt) {
    std::string body = "WAVE" + chunk("fmt ", fmt) + chunk("data", pcm16({1, 2, 3, 4}));
    // The RIFF size counts "WAVE" and the chunks but not the eight bytes of "RIFF" and the size
    // itself.
    return "RIFF" + le32(static_cast<std::uint32_t>(body.size())) + body;
}

// The extensible fmt chunk: the sub-format's tag, then the rest of its GUID.
std::string extensible_fmt(std::uint16_t channels, std::uint16_t bits, std::uint16_t sub_tag,
                           const std::string& guid_tail) {
    // The bytes of one frame, as the header wants them: two channels of 32 bits give 8.
    std::uint16_t align = static_cast<std::uint16_t>(channels * bits / 8);
    // The 22 is the size of what follows it: two bytes of valid bits, four of channel mask and
    // sixteen of GUID, the first two of which are sub_tag. So guid_tail must be 14 bytes long for
    // the chunk to be well formed, at 40 bytes in all.
    return le16(0xFFFE) + le16(channels) + le32(8000) + le32(8000 * align) + le16(align) + le16(bits) +
           le16(22) + le16(bits) + le32(3) + le16(sub_tag) + guid_tail;
}

// The part that all the standard sub-formats share. The length is given because the bytes hold
// NULs, at which a plain literal would end.
const std::string ks_guid_tail("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);

// Which builds' romfix reads a kind: both, only Linux's (whose libsndfile has
// the codecs), or neither.
enum class Romfix { reads, reads_on_linux, no };

// The fix field counts only where romfix_reads() says no for the running build. It stays empty for
// a kind that both builds read, and is needed for one that only Linux reads, since the Windows run
// then expects it.
struct Kind {
    const char* name;
    std::string bytes;  // the file a.wav
    std::string kind;   // its format line, UTF-8
    Romfix romfix;
    std::string fix;    // its fix line where romfix does not read it, UTF-8
};

// The answer depends on which build of the tools is under test, so one table serves both.
bool romfix_reads(Romfix r) { return r == Romfix::reads || (r == Romfix::reads_on_linux && !wav2rom_on_windows()); }

const std::string romfix_pointer = wording("msg_plan_fix_romfix");

void PrintTo(const Kind& k, std::ostream* os) { *os << k.name; }

class Kinds : public testing::TestWithParam<Kind> {};

TEST_P(Kinds, AreToldFromTheFilesOwnBytes) {
    const Kind& k = GetParam();
    TempDir dir;
    dir.write("a.wav", k.bytes);
    dir.write("list.txt", "a.wav\n");
    ToolResult r = run_romplan({"list.txt", "8000", "16"}, dir.path());
    // No kind in these tables is one that wav2rom converts, not even those with an "integer PCM"
    // format line: their data is empty, their rate is 0 or a chunk stands in the way.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(line_starting(r.out, "  形式:"), cp932(k.kind));
    bool romfix = romfix_reads(k.romfix);
    // The remedy for the clip is indented by two spaces and the command for the whole list is not.
    // line_starting compares from the start of a line, so the two heads do not get mixed up, and
    // it gives an empty string when there is no such line.
    EXPECT_EQ(line_starting(r.out, "  対策:"), cp932(romfix ? romfix_pointer : k.fix));
    EXPECT_EQ(line_starting(r.out, "対策:romfix"), romfix ? cp932("対策:romfix 'list.txt' 8000 'list_8000'\n") : "");
}

const std::string no_fix = "  対策:soxで読める音声ではないので変換ｺﾏﾝﾄﾞは無い\n";

// options goes in with its own leading space, so that "" leaves no gap. " -c 1" asks sox for one
// channel: the compressed kinds carry it, while the one-channel ADPCM file does without. For flac
// the line reads sox -t flac 'a.wav' -b 16 -e signed-integer -c 1 -r 8000 'a_8000.wav'.
std::string sox_fix(const std::string& type, const std::string& options) {
    return "  対策:sox -t " + type + " 'a.wav' -b 16 -e signed-integer" + options + " -r 8000 'a_8000.wav'\n";
}

// The heads are followed by zeros or filler, as the kind is told from the first bytes. AacIsNoMp3
// has the same leading sync bits as an MP3 frame, but its layer bits are 00, where FB has 01.
// ExtensibleOfAnotherGuid carries the tag of PCM in a GUID with a different tail, so the tag means
// nothing and the outer 0xfffe is reported. ThreeBytes and Empty are shorter than a four-byte
// mark, and the report shows just the bytes there are.
INSTANTIATE_TEST_SUITE_P(
    Table, Kinds,
    testing::Values(
        Kind{"Flac", "fLaC" + std::string(40, '\0'), "  形式:FLAC\n", Romfix::reads_on_linux, sox_fix("flac", " -c 1")},
        Kind{"Ogg", "OggS" + std::string(40, '\0'), "  形式:Ogg\n", Romfix::reads_on_linux, sox_fix("ogg", " -c 1")},
        Kind{"Aiff", "FORM" + le32(40) + "AIFF" + std::string(40, '\0'), "  形式:AIFF\n", Romfix::reads, ""},
        Kind{"Aifc", "FORM" + le32(40) + "AIFC" + std::string(40, '\0'), "  形式:AIFF-C\n", Romfix::reads, ""},
        Kind{"Rf64", "RF64" + le32(0xFFFFFFFF) + "WAVE" + std::string(40, '\0'), "  形式:RF64(4GB超のWAV)\n", Romfix::reads, ""},
        Kind{"Mp3FrameSync", std::string("\xFF\xFB\x90\x00", 4) + std::string(40, '\0'), "  形式:MP3\n", Romfix::reads_on_linux,
             sox_fix("mp3", " -c 1")},
        Kind{"Mp3Id3", "ID3" + std::string(40, '\x01'), "  形式:MP3(ID3ﾀｸﾞ付き)\n", Romfix::reads_on_linux, sox_fix("mp3", " -c 1")},
        Kind{"AacIsNoMp3", std::string("\xFF\xF1\x50\x80", 4) + std::string(40, '\0'),
             "  形式:音声ﾌｧｲﾙでない(先頭ﾊﾞｲﾄ FF F1 50 80)\n", Romfix::no, no_fix},
        Kind{"RiffOfAnotherType", "RIFF" + le32(40) + "AVI " + std::string(40, '\0'),
             "  形式:RIFFだがWAVEでない(41 56 49 20)\n", Romfix::no, no_fix},
        Kind{"ThreeBytes", std::string("\x00\x01\x02", 3), "  形式:音声ﾌｧｲﾙでない(先頭ﾊﾞｲﾄ 00 01 02)\n", Romfix::no, no_fix},
        Kind{"Empty", "", "  形式:空のﾌｧｲﾙ(0ﾊﾞｲﾄ)\n", Romfix::no, no_fix},
        Kind{"NoFmtBeforeData", "RIFF" + le32(20) + "WAVE" + chunk("data", "abcd") + chunk("fmt ", fmt_body(good())),
             "  形式:WAVだがfmtﾁｬﾝｸが見つからない\n", Romfix::no, no_fix},
        Kind{"MpegInsideWav", with([](Wav& w) { w.format = 0x55; }),
             "  形式:WAV 8000Hz 1ﾁｬﾝﾈﾙ(ﾓﾉﾗﾙ) 16ﾋﾞｯﾄ MPEG圧縮\n", Romfix::no, no_fix},
        Kind{"Adpcm", with([](Wav& w) { w.format = 2; w.bits = 4; }),
             "  形式:WAV 8000Hz 1ﾁｬﾝﾈﾙ(ﾓﾉﾗﾙ) 4ﾋﾞｯﾄ ADPCM\n", Romfix::no, sox_fix("wav", "")},
        Kind{"UnknownTag", with([](Wav& w) { w.format = 0x1234; }),
             "  形式:WAV 8000Hz 1ﾁｬﾝﾈﾙ(ﾓﾉﾗﾙ) 16ﾋﾞｯﾄ ﾌｫｰﾏｯﾄID 0x1234\n", Romfix::no, no_fix},
        Kind{"ExtensibleFloat", wav_with_fmt(extensible_fmt(2, 32, 3, ks_guid_tail)),
             "  形式:WAV 8000Hz 2ﾁｬﾝﾈﾙ(ｽﾃﾚｵ) 32ﾋﾞｯﾄ 浮動小数点 (拡張形式)\n", Romfix::reads, ""},
        Kind{"ExtensibleMuLawSixChannels", wav_with_fmt(extensible_fmt(6, 8, 7, ks_guid_tail)),
             "  形式:WAV 8000Hz 6ﾁｬﾝﾈﾙ 8ﾋﾞｯﾄ μ-law (拡張形式)\n", Romfix::reads, ""},
        Kind{"ExtensibleOfAnotherGuid",
             wav_with_fmt(extensible_fmt(1, 16, 1, std::string(14, '\x42'))),
             "  形式:WAV 8000Hz 1ﾁｬﾝﾈﾙ(ﾓﾉﾗﾙ) 16ﾋﾞｯﾄ ﾌｫｰﾏｯﾄID 0xfffe\n", Romfix::no, no_fix},
        Kind{"EmptyDataChunk", with([](Wav& w) { w.data.clear(); }),
             "  形式:WAV 8000Hz 1ﾁｬﾝﾈﾙ(ﾓﾉﾗﾙ) 16ﾋﾞｯﾄ 整数PCM\n", Romfix::no, no_fix},
        Kind{"RateZero", with([](Wav& w) { w.rate = 0; }),
             "  形式:WAV 0Hz 1ﾁｬﾝﾈﾙ(ﾓﾉﾗﾙ) 16ﾋﾞｯﾄ 整数PCM\n", Romfix::no, no_fix},
        Kind{"JunkBeforeTheFormat", with([](Wav& w) { w.before_fmt = chunk("JUNK", std::string(28, '\0')); }),
             "  形式:WAV 8000Hz 1ﾁｬﾝﾈﾙ(ﾓﾉﾗﾙ) 16ﾋﾞｯﾄ 整数PCM\n", Romfix::reads, ""}),
    [](const testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

// The heads of libsndfile's other formats, which both builds' romfix reads,
// each padded to a file of some length; and near misses of their marks.
const std::string padding(40, '\0');
// Both GUIDs are given with their length of 16 because they contain NULs. Their first four bytes
// spell a lower-case chunk name, which alone does not make the format: a case below keeps the
// first GUID and puts a plain "WAVE" where the second belongs.
const std::string w64_riff("riff\x2E\x91\xCF\x11\xA5\xD6\x28\xDB\x04\xC1\x00\x00", 16);
const std::string w64_wave("wave\xF3\xAC\xD3\x11\x8C\xD1\x00\xC0\x4F\x8E\xDB\x8A", 16);

// text is the key of the format line's wording, not the wording. The remedy is left empty, as a
// kind that both builds read is pointed to romfix.
Kind read_by_romfix(const char* name, const std::string& head, const char* text) {
    return Kind{name, head + padding, wording(text), Romfix::reads, ""};
}

// A head that must not be recognised. first_bytes is the head's first four bytes in hex, as the
// report prints them for a file of unknown kind: "FORM" gives "46 4F 52 4D".
Kind unknown(const char* name, const std::string& head, const char* first_bytes) {
    return Kind{name, head + padding, worded("msg_plan_kind_unknown", first_bytes), Romfix::no,
                wording("msg_plan_fix_none")};
}

// A near miss keeps the start of a known head and changes what follows it: version 2 for 1 after
// "caff", another type after "FORM", another last byte after F0 7E 05. So a match on the first
// four bytes, or fewer, is not enough for these formats. The last case has no padding, so its 18
// bytes are the whole file, and the missing rest of the mark must not be taken as a match.
INSTANTIATE_TEST_SUITE_P(
    LibsndfileHeads, Kinds,
    testing::Values(
        read_by_romfix("Rifx", "RIFX" + std::string("\0\0\0\x28", 4) + "WAVE", "msg_plan_kind_rifx"),
        read_by_romfix("W64", w64_riff + le32(80) + le32(0) + w64_wave, "msg_plan_kind_w64"),
        read_by_romfix("Au", ".snd" + std::string("\0\0\0\x18", 4), "msg_plan_kind_au"),
        read_by_romfix("AuLittleEndian", "dns." + le32(24), "msg_plan_kind_au"),
        read_by_romfix("Caf", std::string("caff\x00\x01\x00\x00", 8) + "desc", "msg_plan_kind_caf"),
        read_by_romfix("Voc", "Creative Voice File\x1A", "msg_plan_kind_voc"),
        read_by_romfix("IrcamVax", std::string("\x64\xA3\x01\x00", 4), "msg_plan_kind_ircam"),
        read_by_romfix("IrcamNext", std::string("\x00\x04\xA3\x64", 4), "msg_plan_kind_ircam"),
        read_by_romfix("Nist", "NIST_1A\n   1024\n", "msg_plan_kind_nist"),
        read_by_romfix("Paf", " paf", "msg_plan_kind_paf"),
        read_by_romfix("PafLittleEndian", "fap ", "msg_plan_kind_paf"),
        read_by_romfix("Svx8", "FORM" + le32(40) + "8SVX", "msg_plan_kind_svx"),
        read_by_romfix("Svx16", "FORM" + le32(40) + "16SV", "msg_plan_kind_svx"),
        read_by_romfix("Sds", std::string("\xF0\x7E\x05\x01", 4), "msg_plan_kind_sds"),
        read_by_romfix("Mat5", "MATLAB 5.0 MAT-file, written by a test", "msg_plan_kind_mat5"),
        read_by_romfix("Pvf", "PVF1\n1 8000 16\n", "msg_plan_kind_pvf"),
        read_by_romfix("Xi", "Extended Instrument: ", "msg_plan_kind_xi"),
        read_by_romfix("Wve", std::string("ALawSoundFile**\0\x0F\x10", 18), "msg_plan_kind_wve"),
        read_by_romfix("Avr", "2BIT", "msg_plan_kind_avr"),
        unknown("CafOfAnotherVersion", std::string("caff\x00\x02", 6), "63 61 66 66"),
        unknown("W64WithoutItsWaveGuid", w64_riff + le32(80) + le32(0) + "WAVE", "72 69 66 66"),
        unknown("IrcamOfNoKnownMachine", std::string("\x64\xA3\x05\x00", 4), "64 A3 05 00"),
        unknown("SdsOfAnotherMessage", std::string("\xF0\x7E\x05\x02", 4), "F0 7E 05 02"),
        unknown("FormOfAnotherType", "FORM" + le32(40) + "ILBM", "46 4F 52 4D"),
        unknown("PvfOfAnotherVersion", "PVF2\n", "50 56 46 32"),
        // The mark cut short by the file's end.
        Kind{"VocCutInItsMark", "Creative Voice Fil", worded("msg_plan_kind_unknown", "43 72 65 61"), Romfix::no,
             wording("msg_plan_fix_none")}),
    [](const testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

// The expected lines are given whole, so that the numbers and the words for longer or shorter and
// slow or fast are checked together.
struct Timing {
    const char* name;
    std::string wav;
    const char* rate;
    const char* group;     // the group line, UTF-8
    const char* duration;  // the duration line, UTF-8
    const char* warning;   // the 1 % warning, UTF-8, or "" when there is none
};

void PrintTo(const Timing& t, std::ostream* os) { *os << t.name; }

class Durations : public testing::TestWithParam<Timing> {};

// Worked out by hand. A group of f frames played at RATE lasts
// wav_rate / (f * RATE) times as long and plays f * RATE / wav_rate times as
// fast, each change |a - b| / b rounded half up to a tenth of a percent:
// 22050 at 8000 is groups of 3, 7350 a second played at 8000, so the clip is
// 650 / 8000 = 8.125 % shorter and plays 650 / 7350 = 8.84 % fast; 22050 at
// 16000 is a group of 1, 6050 / 16000 = 37.8 % longer and 6050 / 22050 =
// 27.4 % slow; 44100 at 8000 rounds 5.51 to groups of 6 frames, 7350 again.
TEST_P(Durations, FollowFromTheRoundedGroup) {
    const Timing& t = GetParam();
    TempDir dir;
    dir.write("a.wav", t.wav);
    dir.write("list.txt", "a.wav\n");
    ToolResult r = run_romplan({"list.txt", t.rate, "16"}, dir.path());
    // An expected warning brings with it the pointer to romfix, the command at the end and the
    // count of warned clips; without one, all three must be missing. The status is 0 either way,
    // as a wrong speed does not stop wav2rom.
    bool warned = *t.warning != '\0';
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(line_starting(r.out, "  ｸﾞﾙｰﾌﾟ:"), cp932(t.group));
    EXPECT_EQ(line_starting(r.out, "  時間:"), cp932(t.duration));
    EXPECT_EQ(line_starting(r.out, "  警告:"), cp932(t.warning));
    EXPECT_EQ(line_starting(r.out, "  対策:"), warned ? cp932(romfix_pointer) : "");
    // This text is joined on after cp932() and so writes its CR LF in full, where the literals
    // inside cp932() have \n alone.
    EXPECT_EQ(line_starting(r.out, "対策:"),
              warned ? cp932("対策:romfix 'list.txt' ") + t.rate + " 'list_" + t.rate + "'\r\n" : "");
    EXPECT_EQ(line_starting(r.out, "警告のある"), warned ? cp932(worded("msg_plan_warned_clips", 1u)) : "");
}

// The time on the device is samples over the list's rate: 22050 frames in groups of 3 are 7350
// samples, and 7350 / 8000 = 0.919 s. Stereo changes the samples in a group, 12 for 6 frames, but
// not the times. JustOverOnePercent prints 1.0 % like its neighbour and still warns, so the limit
// is held against the exact change. In the same way "0.0 % same" is for an exact multiple, while
// 2666.7 against 2666 is "0.0 % longer".
INSTANTIATE_TEST_SUITE_P(
    ByHand, Durations,
    testing::Values(
        Timing{"From22050To8000", ramp16(22050, 22050), "8000",
               "  ｸﾞﾙｰﾌﾟ:3ﾌﾚｰﾑ(3ｻﾝﾌﾟﾙ) 実際のﾚｰﾄ:7350.0Hz 指定:8000Hz\n",
               "  時間:1.000秒 機器上:0.919秒 8.1%短い、8.8%速く高く鳴る\n",
               "  警告:長さが8.1%、速さと音の高さが8.8%ずれる(ﾌｧｲﾙのﾚｰﾄが指定ﾚｰﾄの整数倍でない)\n"},
        Timing{"From22050To16000", ramp16(22050, 22050), "16000",
               "  ｸﾞﾙｰﾌﾟ:1ﾌﾚｰﾑ(1ｻﾝﾌﾟﾙ) 実際のﾚｰﾄ:22050.0Hz 指定:16000Hz\n",
               "  時間:1.000秒 機器上:1.378秒 37.8%長い、27.4%遅く低く鳴る\n",
               "  警告:長さが37.8%、速さと音の高さが27.4%ずれる(ﾌｧｲﾙのﾚｰﾄが指定ﾚｰﾄの整数倍でない)\n"},
        // 11025 / 8000 = 1.38 rounds to a group of 1: 3025 / 8000 longer, 3025 / 11025 slow.
        Timing{"From11025To8000", ramp16(11025, 11025), "8000",
               "  ｸﾞﾙｰﾌﾟ:1ﾌﾚｰﾑ(1ｻﾝﾌﾟﾙ) 実際のﾚｰﾄ:11025.0Hz 指定:8000Hz\n",
               "  時間:1.000秒 機器上:1.378秒 37.8%長い、27.4%遅く低く鳴る\n",
               "  警告:長さが37.8%、速さと音の高さが27.4%ずれる(ﾌｧｲﾙのﾚｰﾄが指定ﾚｰﾄの整数倍でない)\n"},
        Timing{"From44100To8000", ramp16(44100, 44100), "8000",
               "  ｸﾞﾙｰﾌﾟ:6ﾌﾚｰﾑ(6ｻﾝﾌﾟﾙ) 実際のﾚｰﾄ:7350.0Hz 指定:8000Hz\n",
               "  時間:1.000秒 機器上:0.919秒 8.1%短い、8.8%速く高く鳴る\n",
               "  警告:長さが8.1%、速さと音の高さが8.8%ずれる(ﾌｧｲﾙのﾚｰﾄが指定ﾚｰﾄの整数倍でない)\n"},
        Timing{"From44100StereoTo8000", ramp16(44100, 44100, 2), "8000",
               "  ｸﾞﾙｰﾌﾟ:6ﾌﾚｰﾑ(12ｻﾝﾌﾟﾙ) 実際のﾚｰﾄ:7350.0Hz 指定:8000Hz\n",
               "  時間:1.000秒 機器上:0.919秒 8.1%短い、8.8%速く高く鳴る\n",
               "  警告:長さが8.1%、速さと音の高さが8.8%ずれる(ﾌｧｲﾙのﾚｰﾄが指定ﾚｰﾄの整数倍でない)\n"},
        // 4975 / 11025 longer, 4975 / 16000 slow.
        Timing{"From16000To11025", ramp16(16000, 1600), "11025",
               "  ｸﾞﾙｰﾌﾟ:1ﾌﾚｰﾑ(1ｻﾝﾌﾟﾙ) 実際のﾚｰﾄ:16000.0Hz 指定:11025Hz\n",
               "  時間:0.100秒 機器上:0.145秒 45.1%長い、31.1%遅く低く鳴る\n",
               "  警告:長さが45.1%、速さと音の高さが31.1%ずれる(ﾌｧｲﾙのﾚｰﾄが指定ﾚｰﾄの整数倍でない)\n"},
        Timing{"From16000To8000", ramp16(16000, 16000), "8000",
               "  ｸﾞﾙｰﾌﾟ:2ﾌﾚｰﾑ(2ｻﾝﾌﾟﾙ) 実際のﾚｰﾄ:8000.0Hz 指定:8000Hz\n",
               "  時間:1.000秒 機器上:1.000秒 0.0%同じ長さ、0.0%同じ速さで鳴る\n", ""},
        Timing{"From48000To8000", ramp16(48000, 4800), "8000",
               "  ｸﾞﾙｰﾌﾟ:6ﾌﾚｰﾑ(6ｻﾝﾌﾟﾙ) 実際のﾚｰﾄ:8000.0Hz 指定:8000Hz\n",
               "  時間:0.100秒 機器上:0.100秒 0.0%同じ長さ、0.0%同じ速さで鳴る\n", ""},
        // 8080 / 8000 is exactly 1 % longer: not more, so no warning; 8081 is.
        // 80 / 8080 = 0.99 % slow rounds to 1.0 %.
        Timing{"OnePercentOff", ramp16(8080, 808), "8000",
               "  ｸﾞﾙｰﾌﾟ:1ﾌﾚｰﾑ(1ｻﾝﾌﾟﾙ) 実際のﾚｰﾄ:8080.0Hz 指定:8000Hz\n",
               "  時間:0.100秒 機器上:0.101秒 1.0%長い、1.0%遅く低く鳴る\n", ""},
        Timing{"JustOverOnePercent", ramp16(8081, 8081), "8000",
               "  ｸﾞﾙｰﾌﾟ:1ﾌﾚｰﾑ(1ｻﾝﾌﾟﾙ) 実際のﾚｰﾄ:8081.0Hz 指定:8000Hz\n",
               "  時間:1.000秒 機器上:1.010秒 1.0%長い、1.0%遅く低く鳴る\n",
               "  警告:長さが1.0%、速さと音の高さが1.0%ずれる(ﾌｧｲﾙのﾚｰﾄが指定ﾚｰﾄの整数倍でない)\n"},
        // 1050 / 21000 longer, 1050 / 22050 = 4.76 % slow.
        Timing{"ThirdsOfAHertz", ramp16(22050, 2205), "7000",
               "  ｸﾞﾙｰﾌﾟ:3ﾌﾚｰﾑ(3ｻﾝﾌﾟﾙ) 実際のﾚｰﾄ:7350.0Hz 指定:7000Hz\n",
               "  時間:0.100秒 機器上:0.105秒 5.0%長い、4.8%遅く低く鳴る\n",
               "  警告:長さが5.0%、速さと音の高さが4.8%ずれる(ﾌｧｲﾙのﾚｰﾄが指定ﾚｰﾄの整数倍でない)\n"},
        // 8000 / 3 = 2666.67 rounds up to 2666.7; 2666 samples at 2666 last 1.000 s,
        // and 2 / 7998 longer, 2 / 8000 slow, each 0.025 %, rounds to 0.0 %.
        Timing{"RealRateRoundedToATenth", ramp16(8000, 8000), "2666",
               "  ｸﾞﾙｰﾌﾟ:3ﾌﾚｰﾑ(3ｻﾝﾌﾟﾙ) 実際のﾚｰﾄ:2666.7Hz 指定:2666Hz\n",
               "  時間:1.000秒 機器上:1.000秒 0.0%長い、0.0%遅く低く鳴る\n", ""},
        // 15992 / 8000 rounds to groups of 2: 8 / 16000 is exactly 0.05 % shorter,
        // which rounds up to 0.1 % as a change of its own, and 8 / 15992 fast.
        Timing{"HalfATenthShorter", ramp16(15992, 15992), "8000",
               "  ｸﾞﾙｰﾌﾟ:2ﾌﾚｰﾑ(2ｻﾝﾌﾟﾙ) 実際のﾚｰﾄ:7996.0Hz 指定:8000Hz\n",
               "  時間:1.000秒 機器上:1.000秒 0.1%短い、0.1%速く高く鳴る\n", ""}),
    [](const testing::TestParamInfo<Timing>& info) { return std::string(info.param.name); });

// The warning is a std::string, as some are put together from the shared wordings. romfix has a
// default, so the cases that lead to no romfix pointer leave it out.
struct Level {
    const char* name;
    std::string wav;      // at 8000
    const char* level;    // the level line, UTF-8, or "" when there is none
    std::string warning;  // the warning, UTF-8, or ""
    bool romfix = false;  // pointed to romfix
};

void PrintTo(const Level& l, std::ostream* os) { *os << l.name; }

class Levels : public testing::TestWithParam<Level> {};

TEST_P(Levels, WarnWhereTheStretchHurts) {
    const Level& l = GetParam();
    TempDir dir;
    dir.write("a.wav", l.wav);
    dir.write("list.txt", "a.wav\n");
    // The list's rate is that of the clips, so groups are one frame, the range is that of the
    // samples themselves and no rate warning gets in the way.
    ToolResult r = run_romplan({"list.txt", "8000", "8"}, dir.path());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(line_starting(r.out, "  ﾚﾍﾞﾙ範囲:"), *l.level ? cp932(l.level) : "");
    EXPECT_EQ(line_starting(r.out, "  警告:"), cp932(l.warning));
    EXPECT_EQ(line_starting(r.out, "  対策:"), l.romfix ? cp932(romfix_pointer) : "");
    EXPECT_EQ(line_starting(r.out, "対策:"), l.romfix ? cp932("対策:romfix 'list.txt' 8000 'list_8000'\n") : "");
    // One clip is warned of, or the line with the count is missing.
    EXPECT_EQ(line_starting(r.out, "警告のある"), l.warning.empty() ? "" : cp932(worded("msg_plan_warned_clips", 1u)));
}

std::string at8000(const std::vector<std::int16_t>& samples) { return mono16(8000, samples); }

// The two texts differ by the clip's own bit depth, not by the 8 bits asked for in the list.
const std::string pause16 = worded("msg_plan_warn_pause", 16);
const std::string pause8 = worded("msg_plan_warn_pause", 8);
const std::string narrow = wording("msg_plan_warn_narrow");

// A 16-bit sample shows as itself plus 0x8000, so 0 and 4094 give 0x8000 to 0x8ffe. A width of
// 4094 is narrow and 4095 is not. The pause is measured from zero on both sides: -2 to 2 is one,
// -2 to 3 is not, and 99 to 101 is not either, though it is just as narrow as -1 to 1. An 8-bit
// byte is multiplied by 257, so 0x7e and 0x82, two steps from 0x80, show as 0x7e7e and 0x8282.
INSTANTIATE_TEST_SUITE_P(
    Table, Levels,
    testing::Values(
        Level{"FullScale", at8000({-32768, 32767}), "  ﾚﾍﾞﾙ範囲:0x0000～0xffff\n", ""},
        Level{"DigitalSilence", at8000({5, 5, 5}), "  ﾚﾍﾞﾙ範囲:0x8005～0x8005\n",
              "  警告:ﾚﾍﾞﾙ範囲が空(ﾃﾞｼﾞﾀﾙ無音): 全ｻﾝﾌﾟﾙが0になる\n"},
        Level{"JustBelowASixteenth", at8000({0, 4094}), "  ﾚﾍﾞﾙ範囲:0x8000～0x8ffe\n",
              "  警告:ﾚﾍﾞﾙ範囲がﾌﾙｽｹｰﾙの1/16未満: 伸張で雑音が24dB以上増える\n"},
        Level{"ASixteenth", at8000({0, 4095}), "  ﾚﾍﾞﾙ範囲:0x8000～0x8fff\n", ""},
        // A pause: rounding and dither within two steps of silence, which the
        // stretch would make full-scale noise; digital silence stays as it was.
        Level{"DitherOfOneStep", at8000({0, 1, -1, 0, 1}), "  ﾚﾍﾞﾙ範囲:0x7fff～0x8001\n", pause16, true},
        Level{"TwoStepsEitherSide", at8000({-2, 2}), "  ﾚﾍﾞﾙ範囲:0x7ffe～0x8002\n", pause16, true},
        Level{"ThreeStepsAbove", at8000({-2, 3}), "  ﾚﾍﾞﾙ範囲:0x7ffe～0x8003\n", narrow},
        Level{"ThreeStepsBelow", at8000({-3, 2}), "  ﾚﾍﾞﾙ範囲:0x7ffd～0x8002\n", narrow},
        Level{"DitherAroundAnOffset", at8000({100, 101, 99}), "  ﾚﾍﾞﾙ範囲:0x8063～0x8065\n", narrow},
        Level{"DigitalSilenceAtZero", at8000({0, 0, 0}), "  ﾚﾍﾞﾙ範囲:0x8000～0x8000\n",
              wording("msg_plan_warn_silent")},
        // At 8 bits a step is 257 of the converter's: 128 * 257 is silence.
        Level{"EightBitDither", mono8("\x80\x81\x7f\x80"), "  ﾚﾍﾞﾙ範囲:0x7f7f～0x8181\n", pause8, true},
        Level{"EightBitTwoSteps", mono8("\x7e\x82"), "  ﾚﾍﾞﾙ範囲:0x7e7e～0x8282\n", pause8, true},
        Level{"EightBitThreeStepsAbove", mono8("\x7e\x83"), "  ﾚﾍﾞﾙ範囲:0x7e7e～0x8383\n", narrow},
        Level{"EightBitThreeStepsBelow", mono8("\x7d\x82"), "  ﾚﾍﾞﾙ範囲:0x7d7d～0x8282\n", narrow}),
    [](const testing::TestParamInfo<Level>& info) { return std::string(info.param.name); });

TEST(Romplan, ADataChunkTooShortForOneSampleIsAnEmptyClip) {
    TempDir dir;
    Wav wav;
    // One byte is half a 16-bit sample. The chunk is not empty, so wav2rom does not refuse it as
    // it does the empty data chunk above, but it holds no whole sample: the status stays 0 and a
    // warning says that the clip comes out empty.
    wav.data = "x";
    dir.write("a.wav", wav_bytes(wav));
    dir.write("list.txt", "a.wav\n");
    ToolResult r = run_romplan({"list.txt", "8000", "8"}, dir.path());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(line_starting(r.out, "  警告:"), cp932("  警告:ｻﾝﾌﾟﾙ数が0: ｸﾘｯﾌﾟは空になる\n"));
}

// No clips are written for these lists, so each name fails to open. That does not matter, as the
// name and its notes come before the verdict.
struct Name {
    const char* name;
    std::string list;
    std::string lines;  // the name lines and their notes, UTF-8 but for the name bytes
};

void PrintTo(const Name& n, std::ostream* os) { *os << n.name; }

class Names : public testing::TestWithParam<Name> {};

// Only the lines before each verdict: the name and its notes.
std::string name_lines(const std::string& out) {
    std::string lines;
    for (std::size_t start = 0; start < out.size();) {
        // The text must end in LF, or the search would find none and the loop could not move on.
        std::size_t end = out.find('\n', start) + 1;
        std::string line = out.substr(start, end - start);
        // Clip numbers are padded to three digits, so "[0" covers the clips up to [099], more than
        // these lists have. A note that belongs to a name is indented, which keeps the notes about
        // the list as a whole out.
        if (line.rfind("[0", 0) == 0 || line.rfind(cp932("  注意:"), 0) == 0) lines += line;
        start = end;
    }
    return lines;
}

TEST_P(Names, ShowTheBytesAReaderCannotSee) {
    const Name& n = GetParam();
    TempDir dir;
    dir.write("list.txt", n.list);
    ToolResult r = run_romplan({"list.txt", "8000", "8"}, dir.path());
    EXPECT_EQ(name_lines(r.out), cp932(n.lines));
}

// Made of another letter than long_name and not written to disk; its length is all that counts
// here.
const std::string name_254(254, 'x');

// The limit of 254 counts the name without its line end: 254 bytes and CR LF are one whole name,
// while 254 bytes and a CR that no LF follows are 255, so the CR becomes the next name. Blanks
// alone are counted once, as leading ones, not again at the end. Behind a NUL the controls are
// still shown, but no longer noted: in a\x01\0b\0\t only 0x01 gets a note. Where a name has
// several notes, the one about being the rest of a cut line comes last.
INSTANTIATE_TEST_SUITE_P(
    Table, Names,
    testing::Values(
        Name{"Plain", "a b.wav\n", "[001] 名前:a b.wav\n"},
        // Format characters and a separator inside a UTF-8 name: each by its code point.
        Name{"HiddenCharacters", "a\u2060b\u00AD\uFEFFc\u180E\u2029\U000E0001.wav\n",
             "[001] 名前:a<U+2060>b<U+00AD><U+FEFF>c<U+180E><U+2029><U+E0001>.wav\n"},
        Name{"ByteOrderMark", "\xEF\xBB\xBF" "a.wav\r\n",
             "[001] 名前:<BOM>a.wav\n"
             "  注意:名前の先頭にBOM(EF BB BF)がある: ﾒﾓ帳のUTF-8保存で付き、wav2romは名前の一部として開く\n"},
        Name{"BlanksAround", " \ta.wav  \n",
             "[001] 名前:<SP><TAB>a.wav<SP><SP>\n"
             "  注意:名前の先頭に空白かﾀﾌﾞが2個ある\n"
             "  注意:名前の末尾に空白かﾀﾌﾞが2個ある\n"},
        Name{"OnlyBlanks", "   \n", "[001] 名前:<SP><SP><SP>\n  注意:名前の先頭に空白かﾀﾌﾞが3個ある\n"},
        Name{"LoneCrAndControl", "a\rb\x1f.wav\r\n",
             "[001] 名前:a<CR>b<0x1F>.wav\n"
             "  注意:名前にCRがある(LFの直前でないCRは名前の一部)\n"
             "  注意:名前に制御ﾊﾞｲﾄ0x1fがある\n"},
        Name{"CutAt254", name_254 + "rest.wav\nnext.wav\n",
             "[001] 名前:" + name_254 + "\n"
             "  注意:254ﾊﾞｲﾄを超える行: 最初の254ﾊﾞｲﾄがこの名前、残りは次の名前になる\n"
             "[002] 名前:rest.wav\n"
             "  注意:254ﾊﾞｲﾄで切られた前の行の残り\n"
             "[003] 名前:next.wav\n"},
        Name{"Exactly254", name_254 + "\nnext.wav", "[001] 名前:" + name_254 + "\n[002] 名前:next.wav\n"},
        Name{"Exactly254ThenCrLfAtTheEnd", name_254 + "\r\n", "[001] 名前:" + name_254 + "\n"},
        Name{"Exactly254AtTheEnd", name_254, "[001] 名前:" + name_254 + "\n"},
        Name{"CutBeforeALoneCr", name_254 + "\rb\n",
             "[001] 名前:" + name_254 + "\n"
             "  注意:254ﾊﾞｲﾄを超える行: 最初の254ﾊﾞｲﾄがこの名前、残りは次の名前になる\n"
             "[002] 名前:<CR>b\n"
             "  注意:名前にCRがある(LFの直前でないCRは名前の一部)\n"
             "  注意:254ﾊﾞｲﾄで切られた前の行の残り\n"},
        Name{"NulInTheName", "ab\0cd.wav\n"s,
             "[001] 名前:ab<0x00>cd.wav\n  注意:名前にNUL(0x00)がある: wav2romはその前までを名前として読む: ab\n"},
        Name{"NulsAndControlsAfterTheName", "a\x01\0b\0\t\n"s,
             "[001] 名前:a<0x01><0x00>b<0x00><TAB>\n"
             "  注意:名前にNUL(0x00)がある: wav2romはその前までを名前として読む: a<0x01>\n"
             "  注意:名前に制御ﾊﾞｲﾄ0x01がある\n"},
        // A NUL in a cut line: the cut still comes at 254 bytes.
        Name{"NulInACutLine", std::string("ab\0", 3) + std::string(251, 'x') + "rest.wav\n",
             "[001] 名前:ab<0x00>" + std::string(251, 'x') + "\n"
             "  注意:名前にNUL(0x00)がある: wav2romはその前までを名前として読む: ab\n"
             "  注意:254ﾊﾞｲﾄを超える行: 最初の254ﾊﾞｲﾄがこの名前、残りは次の名前になる\n"
             "[002] 名前:rest.wav\n"
             "  注意:254ﾊﾞｲﾄで切られた前の行の残り\n"},
        Name{"CutBeforeACrAtTheEnd", name_254 + "\r",
             "[001] 名前:" + name_254 + "\n"
             "  注意:254ﾊﾞｲﾄを超える行: 最初の254ﾊﾞｲﾄがこの名前、残りは次の名前になる\n"
             "[002] 名前:<CR>\n"
             "  注意:名前にCRがある(LFの直前でないCRは名前の一部)\n"
             "  注意:254ﾊﾞｲﾄで切られた前の行の残り\n"}),
    [](const testing::TestParamInfo<Name>& info) { return std::string(info.param.name); });

// ---- The list's own lines: where it ends, what it hides ----

struct ListEnd {
    // notes is the full text, so an empty one asserts that the report says nothing beyond the
    // clips themselves. The closing result line is added by the test.
    const char* name;
    std::string list;
    std::string notes;  // the report's lines that stand apart from the clips, UTF-8
};

void PrintTo(const ListEnd& e, std::ostream* os) { *os << e.name; }

class ListEnds : public testing::TestWithParam<ListEnd> {};

// The lines of the report that start with one of the heads, in order.
std::string lines_with(const std::string& out, const std::vector<std::string>& heads) {
    std::string lines;
    for (std::size_t start = 0; start < out.size();) {
        std::size_t end = out.find('\n', start) + 1;
        std::string line = out.substr(start, end - start);
        for (const std::string& head : heads) {
            // The heads are given in UTF-8 and converted, as the report is in CP932. The break
            // adds a line once, even if two heads should fit it.
            if (line.rfind(cp932(head), 0) == 0) {
                lines += line;
                break;
            }
        }
        start = end;
    }
    return lines;
}

// Each told as wav2rom will take it, which the same run checks against wav2rom.
TEST_P(ListEnds, AreReportedWithTheLinesWav2romNeverReads) {
    const ListEnd& e = GetParam();
    // The file of 254 letters is there for the case whose line is cut: its first part must be a
    // clip that opens, or the run would stop before the "/" that the case is about.
    Both both = expect_prediction({{"a.wav", ramp16(8000, 20)}, {long_name, ramp16(8000, 30)}}, e.list, "8000", "8");
    EXPECT_EQ(both.plan.status, 0) << both.plan.out;
    // These heads have no indent, so the notes and warnings of single clips do not match. The
    // result line comes last, after whatever the case expects.
    EXPECT_EQ(lines_with(both.plan.out, {"注意:", "警告:", "結果:"}), cp932(e.notes + wording("msg_plan_result_ok")));
}

// line is the number of the "/" line, counted from 1, and after the number of lines behind it.
std::string list_end(unsigned line, unsigned after) { return worded("msg_plan_note_list_end", line, after); }

const std::string no_clips = wording("msg_plan_warn_no_clips");

INSTANTIATE_TEST_SUITE_P(
    Table, ListEnds,
    testing::Values(
        ListEnd{"RunsToItsEnd", "a.wav\na.wav\n", ""},
        ListEnd{"SlashAfterTwoNames", "a.wav\na.wav\n/\nmissing.wav\n\na.wav\n", list_end(3, 3)},
        ListEnd{"SlashOnTheLastLine", "a.wav\n/", list_end(2, 0)},
        ListEnd{"SlashThenLinesOfCrLf", "a.wav\r\n/x\r\nb\r\nc", list_end(2, 2)},
        ListEnd{"BlankLinesAfterTheSlashCount", "a.wav\n/\n\n\r\n", list_end(2, 2)},
        ListEnd{"SlashOnTheFirstLine", "/a.wav\na.wav\n", list_end(1, 1) + no_clips},
        ListEnd{"SlashAfterBlankLines", "\n\r\n\n/\n", list_end(4, 0) + no_clips},
        // The rest of a line cut at 254 bytes starts with "/": that line ends the list.
        ListEnd{"SlashAfterACut", "a.wav\n" + std::string(254, 'n') + "/x\na.wav\n", list_end(2, 1)},
        // A "/" line of more than 254 bytes: the rest of it is no line of its own.
        ListEnd{"SlashLineLongerThan254", "a.wav\n/" + std::string(300, 'x') + "\nb\n", list_end(2, 1)},
        ListEnd{"Empty", "", no_clips},
        ListEnd{"OnlyBlankLines", "\n\r\n\n", no_clips},
        ListEnd{"NulStartsALine", "a.wav\n\0b.wav\r\na.wav\n"s,
                worded("msg_plan_note_nul_line", 2u, 6u)},
        ListEnd{"OnlyALineOfNul", "\0\n"s, worded("msg_plan_note_nul_line", 1u, 1u) + no_clips}),
    [](const testing::TestParamInfo<ListEnd>& info) { return std::string(info.param.name); });

// warned says whether the list looks like UTF-8 with something in it beyond ASCII. Whether the
// warning is then printed depends on the build as well.
struct ListCoding {
    const char* name;
    std::string list;
    bool warned;
};

void PrintTo(const ListCoding& c, std::ostream* os) { *os << c.name; }

class ListCodings : public testing::TestWithParam<ListCoding> {};

TEST_P(ListCodings, WarnOnWindowsWhenTheListLooksLikeUtf8) {
    TempDir dir;
    dir.write("list.txt", GetParam().list);
    ToolResult r = run_romplan({"list.txt", "8000", "8"}, dir.path());
    // None of the listed files exists, so the run stops at the first name. The warning about the
    // list does not depend on a name that opens.
    EXPECT_EQ(r.status, 1);
    // The tests' Wine runs in code page 1252, which the warning names; Linux
    // opens the names as they are.
    EXPECT_EQ(line_starting(r.out, "警告:ﾘｽﾄがUTF-8"),
              GetParam().warned && wav2rom_on_windows()
                  ? cp932("警告:ﾘｽﾄがUTF-8に見える: Windows版wav2romはANSIｺｰﾄﾞﾍﾟｰｼﾞ(1252)として読むので、"
                          "ASCII以外の文字を含む名前が開けない\n")
                  : "");
}

// Pure ASCII reads the same either way and brings no warning, while a byte order mark alone does.
// In Utf8CutAcrossTheLimit the cut at 254 bytes falls inside a three-byte character, so the
// judgement must be made on the line and not on its pieces. C0 and C1 do not occur in UTF-8,
// whatever follows them. One sequence broken off at the end is enough to rule UTF-8 out, even
// after a good one.
INSTANTIATE_TEST_SUITE_P(
    Table, ListCodings,
    testing::Values(ListCoding{"Utf8Japanese", "こんにちは.wav\n音声/声.wav\n", true},
                    ListCoding{"Utf8WithMark", "\xEF\xBB\xBF" "a.wav\n", true},
                    ListCoding{"Cp932Japanese", cp932("こんにちは.wav\nｺｴ.wav\n"), false},
                    ListCoding{"Ascii", "a.wav\nb.wav\n", false},
                    ListCoding{"Utf8CutAcrossTheLimit", std::string(253, 'x') + "あ.wav\n", true},
                    ListCoding{"BrokenAfterTheEnd", "a.wav\n/\xE3\n", false},
                    ListCoding{"OverlongLeadC0", "\xC0\xAF.wav\n", false},
                    ListCoding{"OverlongLeadC1", "\xC1\xBF.wav\n", false},
                    ListCoding{"EndsInsideASequence", "\xE3\x81\x82.wav\n\xE3\x81", false}),
    [](const testing::TestParamInfo<ListCoding>& info) { return std::string(info.param.name); });

TEST(Romplan, TotalsNameTheClipTheCapacityCheckStopsAndTheImageBeyondTheLimit) {
    TempDir dir;
    dir.write("a.wav", declared8(0x900000));
    dir.write("b b.wav", declared8(0x800000));
    dir.write("c.wav", declared8(0x600000));
    dir.write("list.txt", "a.wav\nmissing.wav\nb b.wav\nc.wav\n");
    ToolResult r = run_romplan({"list.txt", "8000", "16"}, dir.path());
    EXPECT_EQ(r.status, 1);
    // a at 0 passes (0x900000 samples); missing.wav cannot be opened; b b.wav at
    // 0x1200000 does not fit, so c is placed at 0x1200000 and does not fit either.
    EXPECT_EQ(line_starting(r.out, "合計 "),
              cp932("合計 ｸﾘｯﾌﾟ数:1 ｻﾝﾌﾟﾙ数:9437184 ｲﾒｰｼﾞﾊﾞｲﾄ数:18874368(0x1000000の112.5%)\n"));
    // These totals take in the clips that were not placed, as long as they could be read: 0x900000
    // + 0x800000 + 0x600000 = 0x1700000 = 24117248 samples, times 1, 1.5 and 2. The line above
    // counts a.wav alone.
    EXPECT_EQ(line_starting(r.out, "8ﾋﾞｯﾄ"), cp932("8ﾋﾞｯﾄなら:24117248ﾊﾞｲﾄ\n"));
    EXPECT_EQ(line_starting(r.out, "12ﾋﾞｯﾄ"), cp932("12ﾋﾞｯﾄなら:36175872ﾊﾞｲﾄ\n"));
    EXPECT_EQ(line_starting(r.out, "16ﾋﾞｯﾄ"), cp932("16ﾋﾞｯﾄなら:48234496ﾊﾞｲﾄ\n"));
    // c.wav fails the same check, but the line names the first such clip, by its number in the
    // list and not among the clips that opened.
    EXPECT_EQ(line_starting(r.out, "容量"), cp932("容量ﾁｪｯｸで停止するｸﾘｯﾌﾟ:[003] b b.wav\n"));
    EXPECT_EQ(line_starting(r.out, "警告:ｲﾒｰｼﾞ"),
              cp932("警告:ｲﾒｰｼﾞが0x1000000ﾊﾞｲﾄを超える: 24ﾋﾞｯﾄのｱﾄﾞﾚｽでは届かない\n"));
    // The first stop is the missing file; with the two that do not fit there are three clips to
    // put right.
    EXPECT_EQ(line_starting(r.out, "結果"), cp932("結果:wav2romは[002]で停止する 停止の原因になるｸﾘｯﾌﾟ:3個\n"));
    // c.wav has 0x600000 = 6291456 samples, and its size is still told. In place of an address,
    // the line says that it is not placed.
    EXPECT_EQ(line_starting(r.out, "  ｻﾝﾌﾟﾙ数:6291456"),
              cp932("  ｻﾝﾌﾟﾙ数:6291456 ﾊﾞｲﾄ数:12582912(16ﾋﾞｯﾄ) 配置されない\n"));
}

// The totals count the clips wav2rom stops at and, apart from them, the clips
// it converts with a warning of their own; a clip with both is a stop alone.
TEST(Romplan, TotalsCountWarnedClipsApartFromStops) {
    TempDir dir;
    dir.write("good.wav", ramp16(8000, 800));
    dir.write("fast.wav", ramp16(22050, 2205));
    dir.write("24bit.wav", with([](Wav& w) { w.bits = 24; }));
    dir.write("silent.wav", mono16(8000, {0, 0, 0, 0}));
    // At 8000 a sample takes two frames of a 16000 Hz file, and this one has a single frame: it
    // gives no sample at all and a warning, but no stop.
    dir.write("empty.wav", ramp16(16000, 1));
    dir.write("narrow.wav", mono16(8000, {0, 100, -100}));
    // 22050 Hz again, declared beyond what the capacity check lets pass.
    Wav huge;
    huge.rate = 22050;
    huge.bits = 8;
    // Three frames make one sample, so this declares 0x1000010 samples, too many at any address.
    // Just 128 bytes of data are really written, so the file stays small.
    huge.data_size = 3 * 0x1000010;
    // Low and high bytes in equal parts give a wide level range, so that the rate brings the one
    // warning this clip has.
    huge.data = std::string(64, '\x40') + std::string(64, '\xC0');
    dir.write("huge.wav", wav_bytes(huge));
    dir.write("list.txt", "good.wav\nfast.wav\n24bit.wav\nsilent.wav\nmissing.wav\nempty.wav\nhuge.wav\nnarrow.wav\n");
    ToolResult r = run_romplan({"list.txt", "8000", "16"}, dir.path());
    EXPECT_EQ(r.status, 1);
    const std::string off_rate = "  警告:長さが8.1%、速さと音の高さが8.8%ずれる(ﾌｧｲﾙのﾚｰﾄが指定ﾚｰﾄの整数倍でない)\n";
    // Five warnings in list order: fast, silent, empty, huge and narrow. The count checked below
    // is 4, as huge.wav is also a stop and is counted there instead.
    EXPECT_EQ(lines_with(r.out, {"  警告:"}),
              cp932(off_rate + wording("msg_plan_warn_silent") + wording("msg_plan_warn_no_samples") + off_rate +
                    wording("msg_plan_warn_narrow")));
    EXPECT_EQ(line_starting(r.out, "容量"), cp932("容量ﾁｪｯｸで停止するｸﾘｯﾌﾟ:[007] huge.wav\n"));
    EXPECT_EQ(line_starting(r.out, "警告のある"), cp932(worded("msg_plan_warned_clips", 4u)));
    // The first number is the position of the clip where wav2rom stops, 24bit.wav, and the second
    // the number of stops: that clip, missing.wav and huge.wav.
    EXPECT_EQ(line_starting(r.out, "結果"), cp932(worded("msg_plan_result_stop", 3u, 3u)));
}

// The fixed file keeps the folder and drops only an extension: a dot that starts
// the file's name, or stands in a folder's, is none.
TEST(Romplan, TheFixedNameDropsOnlyAnExtension) {
    struct Case {
        std::string listed, fixed;
    } cases[] = {
        {"sub/a.wav", "sub/a_8000.wav"},
        {"sub/.wav", "sub/.wav_8000.wav"},
        {"s.d/clip", "s.d/clip_8000.wav"},
        {"a.b.wav", "a.b_8000.wav"},
    };
    for (const Case& c : cases) {
        // On Windows this leaves "a.b.wav", the one name without a folder.
        if (wav2rom_on_windows() && c.listed.find('/') != std::string::npos) continue;
        TempDir dir;
        std::filesystem::create_directories(dir / "sub");
        std::filesystem::create_directories(dir / "s.d");
        // ADPCM is a kind that sox reads and romfix does not, so the clip's remedy is a sox
        // command with the new file's name in it. Its three channels bring in the "-c 1" that the
        // mono ADPCM file above does without.
        dir.write(c.listed, with([](Wav& w) { w.format = 2; w.bits = 4; w.channels = 3; }));
        dir.write("list.txt", c.listed + "\n");
        ToolResult r = run_romplan({"list.txt", "8000", "8"}, dir.path());
        EXPECT_EQ(line_starting(r.out, "  対策:"),
                  cp932("  対策:sox -t wav '" + c.listed + "' -b 16 -e signed-integer -c 1 -r 8000 '" +
                        c.fixed + "'\n"))
            << c.listed;
    }
}

// Each clip's verdict is its own: one refused after a capacity stop is refused
// for its own reason.
TEST(Romplan, AVerdictAfterACapacityStopIsTheClipsOwn) {
    TempDir dir;
    // At 16 bits this clip fills 0x1200000 bytes, so the next one starts beyond the limit and
    // stops at the capacity check, whatever its size.
    dir.write("a.wav", declared8(0x900000));
    dir.write("b.wav", declared8(0x800000));
    dir.write("list.txt", "a.wav\nb.wav\nmissing.wav\n");
    ToolResult r = run_romplan({"list.txt", "8000", "16"}, dir.path());
    EXPECT_EQ(r.status, 1);
    std::string verdicts;
    // Collects the verdict lines alone. The ++at steps into the line just copied, so the next
    // search does not find the same head again.
    for (std::size_t at = 0; (at = r.out.find(cp932("  判定:"), at)) != std::string::npos; ++at) {
        verdicts += r.out.substr(at, r.out.find('\n', at) + 1 - at);
    }
    EXPECT_EQ(verdicts,
              cp932("  判定:変換できる\n"
                    "  判定:wav2romの容量ﾁｪｯｸ(ｱﾄﾞﾚｽ+ｻﾝﾌﾟﾙ数が0x1000000以下)で停止する "
                    "(以降のｸﾘｯﾌﾟはこの行が無いものとして配置)\n"
                    "  判定:wav2romはここで停止する (以降のｸﾘｯﾌﾟはこの行が無いものとして配置)\n"));
}

// The image's share of the capacity is rounded to a tenth of a percent.
TEST(Romplan, TheImagesShareIsRounded) {
    // A tenth of a percent of 0x1000000 is 16777.2 bytes and half of that 8388.6, so 8389 rounds
    // up to 0.1 and 8388 down to 0.0. The last is one byte short of five eighths, 62.49999 %,
    // which shows as 62.5. At 8 bits a sample is a byte, so the number declared is also the
    // image's size.
    struct Case {
        std::uint32_t bytes;
        const char* share;
    } cases[] = {{8389, "0.1"}, {8388, "0.0"}, {0x1000000 / 8 * 5 - 1, "62.5"}};
    for (const Case& c : cases) {
        TempDir dir;
        dir.write("a.wav", declared8(c.bytes));
        dir.write("list.txt", "a.wav\n");
        ToolResult r = run_romplan({"list.txt", "8000", "8"}, dir.path());
        EXPECT_EQ(r.status, 0) << c.bytes;
        EXPECT_EQ(line_starting(r.out, "合計 "),
                  cp932("合計 ｸﾘｯﾌﾟ数:1 ｻﾝﾌﾟﾙ数:" + std::to_string(c.bytes) + " ｲﾒｰｼﾞﾊﾞｲﾄ数:" +
                        std::to_string(c.bytes) + "(0x1000000の" + c.share + "%)\n"))
            << c.bytes;
    }
}

// 24-bit addresses reach an image that ends exactly at 0x1000000 bytes: the
// warning is for one past it, as the capacity check lets through at 12 and 16 bits.
TEST(Romplan, TheImageSizeWarningIsOnlyForAnImagePastTheLimit) {
    // The last case has 0x800001 samples at address 0, well within the check's 0x1000000, but they
    // take 0x1000002 bytes. The two before it end exactly at the limit.
    struct Case {
        std::uint32_t samples;
        const char* bits;
        bool warned;
    } cases[] = {{0x1000000, "8", false}, {0x800000, "16", false}, {0x800001, "16", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.samples) + " samples at " + c.bits);
        TempDir dir;
        dir.write("a.wav", declared8(c.samples));
        dir.write("list.txt", "a.wav\n");
        ToolResult r = run_romplan({"list.txt", "8000", c.bits}, dir.path());
        EXPECT_EQ(r.status, 0) << r.out;
        // Each of these clips passes the capacity check, so the warning below depends on the size
        // of the image alone.
        EXPECT_EQ(line_starting(r.out, "容量"), cp932("容量ﾁｪｯｸ:全ｸﾘｯﾌﾟ通過\n"));
        EXPECT_EQ(line_starting(r.out, "警告:ｲﾒｰｼﾞ") != "", c.warned) << r.out;
    }
}


}  // namespace
