// rom2wav's two inputs as other tools and hostile hands leave them: HEX files
// that objcopy and srec_cat rewrote, records of every type, overlapping records,
// lines without end; scripts read at the wrong width, cut or reordered; and the
// total time of many short clips.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>

#include "convert_run.hpp"
#include "hex_decoder.hpp"
#include "hex_text.hpp"
#include "image_clips.hpp"
#include "signals.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"

namespace fs = std::filesystem;

namespace {

// Runs rom2wav on o.hex and s.txt in the folder, writing into out/.
ToolResult run_pair(const TempDir& dir, const std::string& hex, const std::string& script,
                    const std::string& bits) {
    dir.write("o.hex", hex);
    dir.write("s.txt", script);
    fs::create_directories(dir / "out");
    return run_rom2wav({"o.hex", "s.txt", bits, "out"}, dir.path());
}

// wav2rom's o.hex and s.txt for clips of these sample counts at 8000 per second.
void convert_clips(const TempDir& dir, const std::vector<std::size_t>& counts,
                   const std::string& bits) {
    std::string list;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        std::string name = "c" + std::to_string(i + 1) + ".wav";
        dir.write(name, mono16(8000, noise16(counts[i], static_cast<std::uint32_t>(i + 7))));
        list += name + "\r\n";
    }
    dir.write("list.txt", list);
    ToolResult r = run_wav2rom({"o.hex", "s.txt", "list.txt", "8000", bits}, dir.path());
    ASSERT_EQ(r.status, 0) << r.out;
}

std::string hex_message(const std::string& what, const std::string& lines) {
    return cp932("入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)の" + what + " fname:o.hex " + lines + "\n");
}

std::string script_message(const std::string& what, unsigned line) {
    return cp932("入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)の" + what + " fname:s.txt line:" + std::to_string(line) +
                 "\n");
}

std::string bytes_of(const std::vector<unsigned>& values) {
    std::string s;
    for (unsigned v : values) s += static_cast<char>(v);
    return s;
}

// ---- Records of every type ----

// 32 image bytes in two 16-byte halves, and the script of two 16-bit clips over them.
const std::string half0 = bytes_of({0x00, 0x80, 0x11, 0x91, 0x22, 0xA2, 0x33, 0xB3, 0x44, 0xC4,
                                    0x55, 0xD5, 0x66, 0xE6, 0x77, 0xF7});
const std::string half1 = bytes_of({0x88, 0x08, 0x99, 0x19, 0xAA, 0x2A, 0xBB, 0x3B, 0xCC, 0x4C,
                                    0xDD, 0x5D, 0xEE, 0x6E, 0xFF, 0x7F});
const std::string two_clips = script_line(0, 6, 8000, "a.wav") + script_line(12, 10, 8000, "b.wav");
const std::string end_record = ":00000001FF\r\n";

std::string linear(unsigned upper) {
    return hex_record(4, 0, bytes_of({upper >> 8, upper & 0xFF}));
}
std::string segment(unsigned paragraph) {
    return hex_record(2, 0, bytes_of({paragraph >> 8, paragraph & 0xFF}));
}

std::string lower_case(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

TEST(Rom2wavHex, EveryAddressingOfTheSameImageGivesTheSameFiles) {
    struct Case {
        const char* what;
        std::string hex;
    } cases[] = {
        {"as wav2rom writes it", linear(0) + hex_record(0, 0, half0) + hex_record(0, 16, half1)},
        {"no address record at all", hex_record(0, 0, half0) + hex_record(0, 16, half1)},
        {"segment records: the base is 16 times the value",
         segment(0) + hex_record(0, 0, half0) + segment(1) + hex_record(0, 0, half1)},
        {"a linear record replaces a segment one",
         segment(0x1000) + linear(0) + hex_record(0, 0, half0) + hex_record(0, 16, half1)},
        {"a segment record replaces a linear one",
         linear(1) + segment(0) + hex_record(0, 0, half0) + hex_record(0, 16, half1)},
        {"start address records, segment and linear",
         hex_record(3, 0, bytes_of({0, 0, 0x12, 0x34})) + hex_record(0, 0, half0) +
             hex_record(5, 0, bytes_of({0, 0, 0x12, 0x34})) + hex_record(0, 16, half1)},
        {"the same bytes given twice",
         hex_record(0, 0, half0) + hex_record(0, 8, half0.substr(8) + half1.substr(0, 8)) +
             hex_record(0, 16, half1) + hex_record(0, 16, half1.substr(0, 3))},
        {"records in reverse order", hex_record(0, 16, half1) + hex_record(0, 0, half0)},
        {"one record of 32 bytes", hex_record(0, 0, half0 + half1)},
        {"lower-case digits", lower_case(linear(0) + hex_record(0, 0, half0) + hex_record(0, 16, half1))},
    };
    std::vector<std::int16_t> a, b;
    std::string image = half0 + half1;
    for (std::size_t i = 0; i < 32; i += 2) {
        auto v = static_cast<std::int16_t>(
            (static_cast<unsigned char>(image[i]) | static_cast<unsigned char>(image[i + 1]) << 8) -
            0x8000);
        (i < 12 ? a : b).push_back(v);
    }
    for (const Case& c : cases) {
        TempDir dir;
        ToolResult r = run_pair(dir, c.hex + end_record, two_clips, "16");
        ASSERT_EQ(r.status, 0) << c.what << "\n" << r.out;
        EXPECT_EQ(dir.read("out/001_a.wav"), mono16(8000, a)) << c.what;
        EXPECT_EQ(dir.read("out/002_b.wav"), mono16(8000, b)) << c.what;
    }
}

// Under a segment address record, data may reach the segment's last byte.
TEST(Rom2wavHex, DataThatEndsAtTheEndOfItsSegmentIsRead) {
    std::string image(0x10010, '\0');
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<char>(i * 7 % 251);
    std::string hex = segment(0);
    for (std::size_t a = 0; a < 0x10000; a += 16) {
        hex += hex_record(0, static_cast<std::uint16_t>(a), image.substr(a, 16));
    }
    hex += segment(0x1000) + hex_record(0, 0, image.substr(0x10000)) + end_record;
    TempDir dir;
    ToolResult r = run_pair(dir, hex, script_line(0, 0x10010, 8000, "a.wav"), "8");
    ASSERT_EQ(r.status, 0) << r.out;
    std::vector<std::int16_t> samples;
    for (char byte : image) {
        samples.push_back(
            static_cast<std::int16_t>(static_cast<unsigned char>(byte) * 256 - 0x8000));
    }
    EXPECT_EQ(dir.read("out/001_a.wav"), mono16(8000, samples));
}

TEST(Rom2wavHex, TheLongestRecordIsReadAndOneDigitMoreIsNot) {
    std::string image;
    for (unsigned i = 0; i < 255; ++i) image += static_cast<char>(i);
    std::string longest = hex_record(0, 0, image);
    ASSERT_EQ(longest.size(), 1 + 2 * 260 + 2u);
    std::vector<std::int16_t> samples;
    for (unsigned i = 0; i < 255; ++i) {
        samples.push_back(static_cast<std::int16_t>(i * 256 - 0x8000));
    }
    {
        TempDir dir;
        ToolResult r = run_pair(dir, longest + end_record, script_line(0, 255, 8000, "a.wav"), "8");
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_EQ(dir.read("out/001_a.wav"), mono16(8000, samples));
    }
    {
        TempDir dir;
        std::string longer = longest.substr(0, longest.size() - 2) + "0\r\n";
        ToolResult r = run_pair(dir, longer + end_record, script_line(0, 255, 8000, "a.wav"), "8");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, hex_message("ﾚｺｰﾄﾞ長が不正である", "line:1"));
    }
}

TEST(Rom2wavHex, BrokenRecordsAreRefusedNamingTheirLines) {
    const std::string length = "ﾚｺｰﾄﾞ長が不正である";
    const std::string segment_end = "ﾃﾞｰﾀがｾｸﾞﾒﾝﾄの終わりを越える";
    const std::string overlap = "同じｱﾄﾞﾚｽに異なるﾃﾞｰﾀがある";
    const std::string data = hex_record(0, 0, half0);
    struct Case {
        const char* what;
        std::string hex;
        std::string message;
        std::string lines;
    } cases[] = {
        // Decoded, these digits would run far past any record buffer.
        {"a line of 700 digits", data + ":" + std::string(700, '0') + "\r\n", length, "line:2"},
        {"a line of 700 bytes that are no digits", data + std::string(700, 'x') + "\r\n", length,
         "line:2"},
        {"a segment address record of 4 bytes", hex_record(2, 0, std::string(4, '\0')) + data,
         length, "line:1"},
        {"a segment address record of 1 byte", data + hex_record(2, 0, std::string(1, '\0')),
         length, "line:2"},
        {"a start segment address record of 2 bytes", data + hex_record(3, 0, std::string(2, '\0')),
         length, "line:2"},
        {"a start linear address record of 5 bytes", data + hex_record(5, 0, std::string(5, '\0')),
         length, "line:2"},
        {"data running past the end of its segment",
         data + segment(0) + hex_record(0, 0xFFF8, half1), segment_end, "line:3"},
        {"data running past the end of the top segment",
         data + segment(0xFFFF) + hex_record(0, 0xFFFF, "\1\2"), segment_end, "line:3"},
        {"another byte for an address", data + hex_record(0, 15, "\x7F"), overlap, "line:1 line:2"},
        {"the first of two records that agree is named",
         data + hex_record(0, 4, half0.substr(4, 4)) + hex_record(0, 6, bytes_of({0x33, 0x00})),
         overlap, "line:1 line:3"},
        {"the earlier record under another base",
         data + linear(1) + hex_record(0, 0x10, half1) + segment(0x1000) +
             hex_record(0, 0x12, "\x99\x18"),
         overlap, "line:3 line:5"},
        {"a segment base over a linear one",
         linear(0) + data + segment(0x0001) + hex_record(0, 0xFFF0, "\xAA") + segment(0) +
             hex_record(0, 0, bytes_of({0x00, 0x81})),
         overlap, "line:2 line:6"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        ToolResult r = run_pair(dir, c.hex + end_record, two_clips, "16");
        EXPECT_EQ(r.status, 1) << c.what;
        EXPECT_EQ(r.out, hex_message(c.message, c.lines)) << c.what;
        EXPECT_TRUE(names_in(dir / "out").empty()) << c.what;
    }
}

// A file that never ends a line is refused at its first line, not read to its end.
TEST(Rom2wavHex, AFileWithoutLineEndsIsRefusedAtOnce) {
    TempDir dir;
    dir.write("o.hex", hex_record(0, 0, half0) + end_record);
    dir.write("s.txt", script_line(0, 8, 8000, "a.wav"));
    fs::create_directory(dir / "out");
    ToolResult hex = run_rom2wav({"/dev/zero", "s.txt", "16", "out"}, dir.path(), 20);
    EXPECT_EQ(hex.status, 1);
    EXPECT_EQ(hex.out, cp932("入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のﾚｺｰﾄﾞ長が不正である fname:/dev/zero line:1\n"));
    ToolResult script = run_rom2wav({"o.hex", "/dev/zero", "16", "out"}, dir.path(), 20);
    EXPECT_EQ(script.status, 1);
    EXPECT_EQ(script.out,
              cp932("入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)の行の書式が不正である fname:/dev/zero line:1\n"));
    EXPECT_TRUE(names_in(dir / "out").empty());
}

// The script is read twice, and two records that disagree send the HEX reader
// back to its start: a pipe allows neither and says so; sound records it passes.
TEST(Rom2wavHex, PipesAreReadOnceOrRefused) {
    if (wav2rom_on_windows()) GTEST_SKIP() << "the pipes are made by Linux's mkfifo";
    const std::string sound = hex_record(0, 0, half0) + hex_record(0, 16, half1) + end_record;
    const std::string conflict = hex_record(0, 0, half0) + hex_record(0, 1, "\x7F") + end_record;
    struct Case {
        const char* what;
        std::string hex;
        bool hex_piped;  // else the script is
        int status;
        std::string out;
    } cases[] = {
        {"sound records through a pipe", sound, true, 0, ""},
        {"disagreeing records through a pipe", conflict, true, 1,
         cp932("入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のfseek()ｴﾗｰ fname:p errno:29\n")},
        {"the script through a pipe", sound, false, 1,
         cp932("入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のfseek()ｴﾗｰ fname:p errno:29\n")},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.write("o.hex", c.hex);
        dir.write("s.txt", two_clips);
        fs::create_directory(dir / "out");
        ASSERT_EQ(std::system(("mkfifo '" + (dir / "p") + "'").c_str()), 0);
        // The writer gives up after a while should rom2wav never open the pipe.
        std::string feed = c.hex_piped ? "o.hex" : "s.txt";
        std::vector<std::string> args = {c.hex_piped ? "p" : "o.hex", c.hex_piped ? "s.txt" : "p",
                                         "16", "out"};
        std::vector<std::string> argv = {
            "sh", "-c", "timeout 20 sh -c 'cat " + feed + " >p' & exec \"$0\" \"$@\"",
            tool_path("ROM2WAV")};
        argv.insert(argv.end(), args.begin(), args.end());
        ToolResult r = run_limited(argv, dir.path(), 30);
        EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.out;
        if (c.status == 0) {
            EXPECT_EQ(names_in(dir / "out"), with_page({"001_a.wav", "002_b.wav"}))
                << c.what;
        } else {
            EXPECT_EQ(r.out, c.out) << c.what;
            EXPECT_TRUE(names_in(dir / "out").empty()) << c.what;
        }
    }
}

// ---- HEX files that other tools rewrote ----

// wav2rom's image rewritten by a shell command (its {in} and {out} the HEX files)
// must give the same WAV files as wav2rom's own. The pages differ: each names
// the HEX file it shows.
void expect_same_files(const TempDir& dir, const std::string& command, std::size_t clips) {
    std::string cmd = command;
    for (const auto& [name, file] : {std::pair{"{in}", "o.hex"}, std::pair{"{out}", "r.hex"}}) {
        std::string path = "'" + (dir / file) + "'";
        for (std::size_t at; (at = cmd.find(name)) != std::string::npos;) {
            cmd.replace(at, std::strlen(name), path);
        }
    }
    ASSERT_EQ(std::system((cmd + " 2>'" + (dir / "err") + "'").c_str()), 0) << dir.read("err");
    fs::create_directory(dir / "ours");
    fs::create_directory(dir / "theirs");
    ToolResult ours = run_rom2wav({"o.hex", "s.txt", "16", "ours"}, dir.path());
    ToolResult theirs = run_rom2wav({"r.hex", "s.txt", "16", "theirs"}, dir.path());
    ASSERT_EQ(ours.status, 0) << ours.out;
    ASSERT_EQ(theirs.status, 0) << theirs.out;
    ASSERT_EQ(names_in(dir / "ours").size(), clips + 1);
    EXPECT_EQ(names_in(dir / "theirs"), names_in(dir / "ours"));
    for (const std::string& name : names_in(dir / "ours")) {
        if (name == "index.html") continue;
        EXPECT_EQ(dir.read("theirs/" + name), dir.read("ours/" + name)) << name;
    }
}

// Over 64 KiB objcopy writes segment address records (02) where wav2rom writes
// linear ones; over 1 MiB it goes on with "02 0000" and linear records.
TEST(Rom2wavHex, ImagesRewrittenByObjcopyGiveTheSameFiles) {
    REQUIRE_TOOL("objcopy");
    struct Case {
        const char* what;
        std::vector<std::size_t> counts;
        std::vector<std::string> expect;  // in the rewritten file
    } cases[] = {
        {"160 KB", {40000, 333, 40000}, {":020000021000EC", ":020000022000DC"}},
        {"1.2 MB", {300000, 300001}, {":02000002F0000C", ":020000020000FC", ":020000040010EA"}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        convert_clips(dir, c.counts, "16");
        expect_same_files(dir, "objcopy -I ihex -O ihex {in} {out}", c.counts.size());
        std::string rewritten = dir.read("r.hex");
        for (const std::string& record : c.expect) {
            EXPECT_NE(rewritten.find(record), std::string::npos) << c.what << ": " << record;
        }
    }
}

// srec_cat writes a start linear address record (05) for an execution start
// address, and objcopy turns it into a start segment address record (03).
TEST(Rom2wavHex, ImagesRewrittenBySrecCatWithAStartAddressGiveTheSameFiles) {
    REQUIRE_TOOL("srec_cat");
    REQUIRE_TOOL("objcopy");
    struct Case {
        const char* command;
        const char* expect;
    } cases[] = {
        {"srec_cat {in} -intel -execution-start-address=0x1234 -o {out} -intel",
         ":0400000500001234B1"},
        {"srec_cat {in} -intel -execution-start-address=0x12345 -o {out} -intel && "
         "objcopy -I ihex -O ihex {out} {out}",
         ":040000031000234581"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        convert_clips(dir, {40000, 777}, "16");
        expect_same_files(dir, c.command, 2);
        EXPECT_NE(dir.read("r.hex").find(c.expect), std::string::npos) << c.command;
    }
}

// ---- The width ----

struct WidthCase {
    const char* right;  // what wav2rom wrote
    const char* given;  // what rom2wav is told
};

// Three clips: at a wrong width the second no longer starts where the first ends;
// one clip: the image goes on past its end, or the clip past the image.
TEST(Rom2wavHex, AWrongWidthIsRefusedNamingTheRightOne) {
    const char* widths[] = {"8", "12", "16"};
    struct Layout {
        std::vector<std::size_t> counts;
        unsigned line;
    } layouts[] = {{{1000, 998, 1200}, 2}, {{1000}, 1}};
    for (const Layout& layout : layouts) {
        for (const char* right : widths) {
            TempDir dir;
            convert_clips(dir, layout.counts, right);
            for (const char* given : widths) {
                std::string what = std::string("written at ") + right + ", read at " + given +
                                   ", " + std::to_string(layout.counts.size()) + " clips";
                fs::remove_all(dir / "out");
                fs::create_directory(dir / "out");
                ToolResult r = run_rom2wav({"o.hex", "s.txt", given, "out"}, dir.path());
                if (std::string(right) == given) {
                    EXPECT_EQ(r.status, 0) << what << "\n" << r.out;
                    EXPECT_EQ(names_in(dir / "out").size(), layout.counts.size() + 1) << what;
                    continue;
                }
                EXPECT_EQ(r.status, 1) << what;
                EXPECT_EQ(r.out, script_message(std::string("波形ﾃﾞｰﾀの並びが量子化ﾋﾞｯﾄ数") +
                                                    given + "と合わない(" + right + "なら合う)",
                                                layout.line))
                    << what;
                EXPECT_TRUE(names_in(dir / "out").empty()) << what;
            }
        }
    }
}

// A width is named only where it alone fits: with two, the message names none.
TEST(Rom2wavHex, WhereTwoOtherWidthsFitNeitherIsNamed) {
    // Two samples of 3 bytes at 12 bits or 4 at 16 (the fourth is padding); at 8
    // bits the third byte is left over.
    std::string script = script_line(0, 2, 8000, "a.wav");
    TempDir dir;
    ToolResult r = run_pair(dir, hex_file(bytes_of({0x12, 0x34, 0x56})), script, "8");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, script_message("波形ﾃﾞｰﾀの並びがHEXﾌｧｲﾙと合わない", 1));
    EXPECT_TRUE(names_in(dir / "out").empty());
    for (const char* fits : {"12", "16"}) {
        TempDir other;
        EXPECT_EQ(run_pair(other, hex_file(bytes_of({0x12, 0x34, 0x56})), script, fits).status, 0)
            << fits;
    }
}

// A CR is part of its line unless a LF follows it, at the end of a file too.
TEST(Rom2wavHex, ACrWithoutItsLineFeedAtTheEndIsPartOfTheLine) {
    const std::string data = linear(0) + hex_record(0, 0, bytes_of({0x80, 0xA0, 0xC0, 0xE0}));
    const std::string line = script_line(0, 4, 8000, "a.wav");
    {
        TempDir dir;
        ToolResult r = run_pair(dir, data + ":00000001FF\r", line, "8");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, hex_message("ﾚｺｰﾄﾞに不正な文字がある", "line:3"));
    }
    {
        TempDir dir;
        ToolResult r = run_pair(dir, data + end_record, line.substr(0, line.size() - 1), "8");
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_EQ(names_in(dir / "out"), with_page({"001_a.wav_.wav"}));
    }
}

// Where the padding makes every width fit, any is taken: nothing tells them apart,
// and each width reads the same bytes its own way.
TEST(Rom2wavHex, WidthsThatCannotBeToldApartAreAllAccepted) {
    struct Case {
        const char* what;
        std::string image;
        std::string script;
    } cases[] = {
        {"a short clip followed by 0xFF", bytes_of({0x12, 0x34}), script_line(0, 2, 8000, "a.wav")},
        {"clips without samples", "",
         script_line(0, 0, 8000, "a.wav") + script_line(0, 0, 8000, "b.wav")},
    };
    for (const Case& c : cases) {
        std::vector<ScriptClip> clips = script_clips(c.script);
        for (unsigned bits : {8u, 12u, 16u}) {
            TempDir dir;
            ToolResult r = run_pair(dir, hex_file(c.image), c.script, std::to_string(bits));
            EXPECT_EQ(r.status, 0) << c.what << " at " << bits << "\n" << r.out;
            std::set<std::string> names;
            for (std::size_t i = 0; i < clips.size(); ++i) {
                std::string name = (i == 0 ? "001_" : "002_") + clips[i].path;
                names.insert(name);
                EXPECT_EQ(dir.read("out/" + name), clip_wav(c.image, clips[i], bits))
                    << c.what << " at " << bits;
            }
            EXPECT_EQ(names_in(dir / "out"), with_page(names)) << c.what << " at " << bits;
        }
    }
}

// The lines must lie as wav2rom wrote them: one removed, repeated or moved is a fault.
TEST(Rom2wavHex, AScriptWithLinesRemovedOrReorderedIsRefused) {
    const std::string layout = "波形ﾃﾞｰﾀの並びがHEXﾌｧｲﾙと合わない";
    struct Case {
        const char* what;
        std::vector<int> lines;  // of wav2rom's script, from 0
        std::string message;
        unsigned line;
    } cases[] = {
        {"the second line removed", {0, 2}, layout, 2},
        {"the last line removed", {0, 1}, layout, 2},
        {"the first line removed", {1, 2}, layout, 1},
        {"the first two swapped", {1, 0, 2}, layout, 1},
        {"the first line twice", {0, 0, 1, 2}, layout, 2},
        {"no line at all", {}, layout, 1},
    };
    for (const Case& c : cases) {
        TempDir dir;
        convert_clips(dir, {1000, 998, 1200}, "8");
        std::string script = dir.read("s.txt");
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < script.size();) {
            std::size_t end = script.find('\n', at) + 1;
            lines.push_back(script.substr(at, end - at));
            at = end;
        }
        ASSERT_EQ(lines.size(), 3u);
        std::string edited;
        for (int k : c.lines) edited += lines[static_cast<std::size_t>(k)];
        dir.write("s.txt", edited);
        fs::create_directory(dir / "out");
        ToolResult r = run_rom2wav({"o.hex", "s.txt", "8", "out"}, dir.path());
        EXPECT_EQ(r.status, 1) << c.what;
        EXPECT_EQ(r.out, script_message(c.message, c.line)) << c.what;
        EXPECT_TRUE(names_in(dir / "out").empty()) << c.what;
    }
}

// Many clips of every length, odd ones among them: every pair wav2rom writes is
// read, each clip from the place its line gives.
TEST(Rom2wavHex, EveryPairWav2romWritesIsRead) {
    std::vector<std::size_t> counts;
    for (std::size_t i = 0; i < 150; ++i) counts.push_back(2 + i * 37 % 301);
    for (unsigned bits : {8u, 12u, 16u}) {
        TempDir dir;
        convert_clips(dir, counts, std::to_string(bits));
        fs::create_directory(dir / "out");
        ToolResult r = run_rom2wav({"o.hex", "s.txt", std::to_string(bits), "out"}, dir.path());
        ASSERT_EQ(r.status, 0) << bits << "\n" << r.out;
        DecodedHex hex = decode_hex(dir.read("o.hex"));
        ASSERT_EQ(hex.error, "");
        std::vector<ScriptClip> clips = script_clips(dir.read("s.txt"));
        ASSERT_EQ(clips.size(), counts.size());
        std::set<std::string> names;
        for (std::size_t i = 0; i < clips.size(); ++i) {
            char number[24];
            std::snprintf(number, sizeof number, "%03zu_", i + 1);
            std::string name = number + clips[i].path;
            names.insert(name);
            EXPECT_EQ(dir.read("out/" + name), clip_wav(hex.image, clips[i], bits))
                << name << " at " << bits;
        }
        EXPECT_EQ(names_in(dir / "out"), with_page(names)) << bits;
        EXPECT_NE(r.out.find(cp932("WAVﾌｧｲﾙを150個出力しました")), std::string::npos) << bits;
    }
}

// ---- The total time ----

// Each clip's duration is exact until the sum is rounded: rounding each clip
// first would give 2.000 s, 0.000 s, 0.009 s and 0.000 s in the first four rows.
TEST(Rom2wavHex, TheTotalTimeIsTheExactSumRoundedOnce) {
    struct Rate {
        std::uint32_t clips;
        std::uint32_t samples;  // per clip
        unsigned rate;
    };
    struct Case {
        const char* what;
        std::vector<Rate> rates;
        std::string total;
    } cases[] = {
        {"1,000 clips of 1.5 ms", {{1000, 3, 2000}}, "合計ｻﾝﾌﾟﾙ数:3000 合計時間:1.500秒"},
        {"seven clips of an eighth of a millisecond, each rounding to none",
         {{7, 1, 8000}},
         "合計ｻﾝﾌﾟﾙ数:7 合計時間:0.001秒"},
        {"three clips of 2.5 ms, each rounding up",
         {{3, 5, 2000}},
         "合計ｻﾝﾌﾟﾙ数:15 合計時間:0.008秒"},
        {"two thirds and two sixths of a millisecond",
         {{2, 1, 3000}, {2, 1, 6000}},
         "合計ｻﾝﾌﾟﾙ数:4 合計時間:0.001秒"},
        {"half a millisecond rounds up", {{1, 1, 2000}}, "合計ｻﾝﾌﾟﾙ数:1 合計時間:0.001秒"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        std::string script;
        std::uint32_t address = 0, clips = 0;
        for (const Rate& r : c.rates) {
            for (std::uint32_t k = 0; k < r.clips; ++k, address += r.samples) {
                script += script_line(address, r.samples, r.rate, "c.wav");
            }
            clips += r.clips;
        }
        ToolResult r = run_pair(dir, hex_file(std::string(address, '\x40')), script, "8");
        ASSERT_EQ(r.status, 0) << c.what;
        std::string last =
            cp932("WAVﾌｧｲﾙを" + std::to_string(clips) + "個出力しました " + c.total + "\n");
        ASSERT_GE(r.out.size(), last.size()) << c.what;
        EXPECT_EQ(r.out.substr(r.out.size() - last.size()), last) << c.what;
    }
}

}  // namespace
