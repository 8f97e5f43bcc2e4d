// rom2wav's output folder as an attacker or an accident leaves it: links, FIFOs
// and folders under the names it writes, a folder it may not write into, a
// folder name ending in '\', names longer than a file name, code page 932 names.
// Whatever stands there, nothing outside the folder changes and no run blocks.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>

#include "hex_text.hpp"
#include "convert_run.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"
#include "wording.hpp"

namespace fs = std::filesystem;

namespace {

// The image: clips of two 16-bit samples, 0x9080 and 0xB0A0, back to back
// from address 0 as wav2rom lays them out, one for each line of the script.
constexpr unsigned clip_bytes = 4;

std::string image_of(unsigned clips) {
    std::string bytes;
    for (unsigned n = 0; n < clips; ++n) bytes += "\x80\x90\xA0\xB0";
    return hex_file(bytes);
}

const std::string image = image_of(1);

std::string clip_address(unsigned number) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%06x", (number - 1) * clip_bytes);
    return text;
}

// The script line of clip number (from 1).
std::string clip_script_line(const std::string& path, unsigned number = 1) {
    return script_line((number - 1) * clip_bytes, 2, 8000, path);
}

// What each line of that script writes.
std::string clip_wav() {
    return mono16(8000, {0x1080, 0x30A0});
}

std::string clip_line(unsigned number, const std::string& fname) {
    char head[16];
    std::snprintf(head, sizeof head, "%03u", number);
    return head + std::string(" ｱﾄﾞﾚｽ:") + clip_address(number) +
           " ｻﾝﾌﾟﾙ数:2 ｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ:8000[sps] 時間:0.000秒 fname:" + fname + "\n";
}

// The total time is the clips' exact durations summed, then rounded: each clip
// lasts a quarter of a millisecond.
std::string done_line(unsigned files) {
    unsigned ms = (files + 2) / 4;
    return worded("msg_rom_done", files, 2ULL * files, static_cast<unsigned long long>(ms / 1000), ms % 1000);
}

// The UTF-8 console text with the CP932 bytes of a name put where "%s" stands.
std::string console(const std::string& utf8, const std::string& fname_bytes) {
    std::size_t at = utf8.find("%s");
    if (at == std::string::npos) return cp932(utf8);
    return cp932(utf8.substr(0, at)) + fname_bytes + cp932(utf8.substr(at + 2));
}

// Every entry, links not followed, "name" or "name -> target" for a link.
std::set<std::string> entries(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (entry.is_symlink()) name += " -> " + fs::read_symlink(entry.path()).string();
        names.insert(name);
    }
    return names;
}

bool is_plain_file(const std::string& path) {
    return fs::symlink_status(path).type() == fs::file_type::regular;
}

// ---- Names already standing in the folder ----

struct Outcome {
    int status;
    std::string out;               // the console, UTF-8
    std::set<std::string> in_out;  // every entry of out/ afterwards
};

struct Hostile {
    const char* what;
    void (*make)(const TempDir& dir);  // what stands in and beside out/ before the run
    Outcome outcome;
    std::optional<Outcome> on_windows;  // where the Windows build does otherwise
    std::set<std::string> beside;       // every entry beside out/ afterwards
};

const std::set<std::string> inputs = {"o.hex", "s.txt", "out"};

std::set<std::string> with_inputs(std::set<std::string> names) {
    names.insert(inputs.begin(), inputs.end());
    return names;
}

const Outcome written = {0, clip_line(1, "out/001_a.wav") + done_line(1), with_page({"001_a.wav"})};

const Hostile hostile_names[] = {
    {"a link to a file outside",
     [](const TempDir& d) {
         d.write("outside", "keep");
         fs::create_symlink("../outside", d / "out/001_a.wav");
     },
     written, {}, with_inputs({"outside"})},
    {"a dangling link",
     [](const TempDir& d) { fs::create_symlink("../made", d / "out/001_a.wav"); },
     written, {}, inputs},
    // Wine takes a link to a folder for the folder, which no file replaces.
    {"a link to a folder outside",
     [](const TempDir& d) {
         fs::create_directory(d / "elsewhere");
         fs::create_symlink("../elsewhere", d / "out/001_a.wav");
     },
     written,
     Outcome{1, worded("msg_wavout_rename", "out/001_a.wav", 13),
             {"001_a.wav -> ../elsewhere"}},
     with_inputs({"elsewhere"})},
    {"a hard link to a file outside",
     [](const TempDir& d) {
         d.write("outside", "keep");
         fs::create_hard_link(d / "outside", d / "out/001_a.wav");
     },
     written, {}, with_inputs({"outside"})},
    // Wine refuses to replace a FIFO; it still never opens it.
    {"a FIFO",
     [](const TempDir& d) { ASSERT_EQ(mkfifo((d / "out/001_a.wav").c_str(), 0644), 0); },
     written,
     Outcome{1, worded("msg_wavout_rename", "out/001_a.wav", 13), {"001_a.wav"}},
     inputs},
    {"a taken temporary name, a link to a file outside",
     [](const TempDir& d) {
         d.write("outside", "keep");
         fs::create_symlink("../outside", d / "out/~0.tmp");
     },
     {0, written.out, with_page({"001_a.wav", "~0.tmp -> ../outside"})}, {}, with_inputs({"outside"})},
    // Linux refuses to put a file over a folder with EISDIR, Windows with EACCES.
    {"a folder",
     [](const TempDir& d) {
         fs::create_directory(d / "out/001_a.wav");
         d.write("out/001_a.wav/inner", "keep");
     },
     {1, worded("msg_wavout_rename", "out/001_a.wav", 21), {"001_a.wav"}},
     Outcome{1, worded("msg_wavout_rename", "out/001_a.wav", 13), {"001_a.wav"}},
     inputs},
};

TEST(Rom2wavFolder, WhatStandsUnderTheNameIsReplacedNeverFollowed) {
    for (const Hostile& h : hostile_names) {
        SCOPED_TRACE(h.what);
        TempDir dir;
        dir.write("o.hex", image);
        dir.write("s.txt", clip_script_line("a.wav"));
        fs::create_directory(dir / "out");
        h.make(dir);
        ToolResult r = run_rom2wav({"o.hex", "s.txt", "16", "out"}, dir.path(), 30);
        const Outcome& o = wav2rom_on_windows() && h.on_windows ? *h.on_windows : h.outcome;
        EXPECT_EQ(r.status, o.status);
        EXPECT_EQ(r.out, cp932(o.out));
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(entries(dir / "out"), o.in_out);
        EXPECT_EQ(entries(dir.path()), h.beside);
        // Read only what is a plain file: a FIFO left standing would block the test.
        if (o.status == 0) {
            ASSERT_TRUE(is_plain_file(dir / "out/001_a.wav"));
            EXPECT_EQ(dir.read("out/001_a.wav"), clip_wav());
        }
        if (dir.exists("outside")) {
            EXPECT_EQ(dir.read("outside"), "keep");
        }
        if (fs::exists(dir / "elsewhere")) {
            EXPECT_TRUE(fs::is_empty(dir / "elsewhere"));
        }
        if (fs::symlink_status(dir / "out/001_a.wav").type() == fs::file_type::directory) {
            EXPECT_EQ(dir.read("out/001_a.wav/inner"), "keep");
        }
    }
}

// The files written before a failure stay; the one being written goes.
TEST(Rom2wavFolder, AFailedRunLeavesNoTemporaryFile) {
    TempDir dir;
    dir.write("o.hex", image_of(2));
    dir.write("s.txt", clip_script_line("a.wav") + clip_script_line("b.wav", 2));
    fs::create_directory(dir / "out");
    fs::create_directory(dir / "out/002_b.wav");
    ToolResult r = run_rom2wav({"o.hex", "s.txt", "16", "out"}, dir.path(), 30);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.substr(0, cp932(clip_line(1, "out/001_a.wav")).size()),
              cp932(clip_line(1, "out/001_a.wav")));
    EXPECT_EQ(entries(dir / "out"), (std::set<std::string>{"001_a.wav", "002_b.wav"}));
    EXPECT_EQ(dir.read("out/001_a.wav"), clip_wav());
}

// The permissions a plain fopen gives, 0666 less the umask, not a private 0600.
TEST(Rom2wavFolder, FilesGetTheUmasksPermissions) {
    if (wav2rom_on_windows()) GTEST_SKIP() << "Windows keeps no Unix permission bits";
    TempDir dir;
    dir.write("o.hex", image);
    dir.write("s.txt", clip_script_line("a.wav"));
    fs::create_directory(dir / "out");
    mode_t old = umask(027);
    ToolResult r = run_rom2wav({"o.hex", "s.txt", "16", "out"}, dir.path(), 30);
    umask(old);
    ASSERT_EQ(r.status, 0) << r.out;
    struct stat st;
    ASSERT_EQ(stat((dir / "out/001_a.wav").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// A folder the user may not write into: as root, the run drops to nobody, whom
// the folder's permissions bind.
TEST(Rom2wavFolder, AReadOnlyFolderIsRefusedNamingTheFile) {
    std::string runner;
    if (geteuid() == 0) {
        if (wav2rom_on_windows()) {
            GTEST_SKIP() << "Wine runs as root here, whom no folder's permissions bind, "
                            "and its prefix cannot be used by another user";
        }
        if (!tool_installed("setpriv")) GTEST_SKIP() << "root cannot drop rights without setpriv";
        runner = "setpriv --reuid=65534 --regid=65534 --clear-groups";
    }
    TempDir dir;
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
    dir.write("o.hex", image);
    dir.write("s.txt", clip_script_line("a.wav"));
    fs::create_directory(dir / "out");
    fs::permissions(dir / "out", fs::perms::owner_read | fs::perms::owner_exec |
                                     fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
    std::string tool = tool_path("ROM2WAV");
    ToolResult r = runner.empty()
                       ? run_rom2wav({"o.hex", "s.txt", "16", "out"}, dir.path(), 30)
                       : run_tool_through(runner, tool, {"o.hex", "s.txt", "16", "out"},
                                          dir.path(), 30);
    fs::permissions(dir / "out", fs::perms::owner_all);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, said("msg_wavout_fopen", "out/001_a.wav", 13));
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(entries(dir / "out").empty());
    EXPECT_EQ(entries(dir.path()), inputs);
}

// ---- The folder's name ----

// '\' separates only on Windows: on Linux it is a byte of the folder's name.
TEST(Rom2wavFolder, ABackslashEndsAFolderNameOnlyOnWindows) {
    TempDir dir;
    dir.write("o.hex", image);
    dir.write("s.txt", clip_script_line("a.wav"));
    fs::create_directory(dir / "out");
    ToolResult r = run_rom2wav({"o.hex", "s.txt", "16", "out\\"}, dir.path(), 30);
    if (wav2rom_on_windows()) {
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, cp932(clip_line(1, "out\\001_a.wav") + done_line(1)));
        EXPECT_EQ(entries(dir / "out"), with_page({"001_a.wav"}));
    } else {
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, cp932("出力ﾌｫﾙﾀﾞ(WAV)が存在しない fname:out\\\n"));
        EXPECT_TRUE(entries(dir / "out").empty());
    }
    EXPECT_EQ(entries(dir.path()), inputs);
}

TEST(Rom2wavFolder, AFolderNamedWithABackslashHoldsTheFilesOnLinux) {
    if (wav2rom_on_windows()) GTEST_SKIP() << "no Windows name ends in a backslash";
    TempDir dir;
    dir.write("o.hex", image);
    dir.write("s.txt", clip_script_line("a.wav"));
    fs::create_directory(dir / "out\\");
    ToolResult r = run_rom2wav({"o.hex", "s.txt", "16", "out\\"}, dir.path(), 30);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, cp932(clip_line(1, "out\\/001_a.wav") + done_line(1)));
    EXPECT_EQ(entries(dir / "out\\"), with_page({"001_a.wav"}));
    EXPECT_EQ(entries(dir.path()), (std::set<std::string>{"o.hex", "s.txt", "out\\"}));
}

// ---- Names too long for a file name ----

// How many characters a name may have in out/: 255 bytes on Linux; on Windows also
// the 259 characters of the whole path, counted from the drive (Wine's Z: for /).
std::size_t name_room(const TempDir& dir) {
    if (!wav2rom_on_windows()) return 255;
    std::size_t prefix = std::string("Z:").size() + (dir / "out/").size();
    return std::min<std::size_t>(255, 259 - prefix);
}

struct LongName {
    const char* what;
    std::string path;  // the comment's path
    unsigned line;     // the line it stands on, the lines before it naming a.wav
    std::string kept;  // what the name keeps of it before the end, when all fits
    std::string end;   // the name's end
};

// Names of 248 to 254 bytes and more than three digits of line number pass the
// 255 bytes of a file name unless they are shortened.
const LongName long_names[] = {
    {"248 bytes", std::string(248, 'n'), 1, std::string(248, 'n'), ".wav"},
    {"254 bytes", std::string(254, 'n'), 1, std::string(254, 'n'), ".wav"},
    {"254 bytes ending in .WAV", std::string(250, 'w') + ".WAV", 1, std::string(250, 'w'),
     ".WAV"},
    {"250 bytes after a folder", "some/folder/" + std::string(242, 'f'), 1,
     std::string(242, 'f'), ".wav"},
    {"254 bytes on line 1000", std::string(254, 'm'), 1000, std::string(254, 'm'), ".wav"},
    {"247 bytes on line 1000", std::string(247, 'k'), 1000, std::string(247, 'k'), ".wav"},
};

TEST(Rom2wavFolder, LongNamesAreShortenedKeepingTheirStartAndEnd) {
    for (const LongName& c : long_names) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::string script;
        for (unsigned n = 1; n < c.line; ++n) script += clip_script_line("a.wav", n);
        script += clip_script_line(c.path, c.line);
        dir.write("o.hex", image_of(c.line));
        dir.write("s.txt", script);
        fs::create_directory(dir / "out");
        ToolResult r = run_rom2wav({"o.hex", "s.txt", "16", "out"}, dir.path(), 60);
        ASSERT_EQ(r.status, 0) << r.out.substr(r.out.size() > 400 ? r.out.size() - 400 : 0);
        std::string number = c.line < 1000 ? "001_" : std::to_string(c.line) + "_";
        std::size_t room = name_room(dir) - number.size() - c.end.size();
        std::string name = number + c.kept.substr(0, room) + c.end;
        EXPECT_LE(name.size(), 255u);
        EXPECT_EQ(dir.read("out/" + name), clip_wav());
        std::string tail = clip_line(c.line, "out/" + name) + done_line(c.line);
        EXPECT_EQ(r.out.substr(r.out.size() - std::min(r.out.size(), cp932(tail).size())),
                  cp932(tail));
        EXPECT_EQ(entries(dir / "out").size(), c.line + 1);
    }
}

// 127 double-byte characters: 123 of them fit before ".wav", the 124th would
// pass 255 bytes by one and is dropped whole rather than cut in two.
TEST(Rom2wavFolder, ShorteningNeverCutsADoubleByteCharacter) {
    if (wav2rom_on_windows()) {
        GTEST_SKIP() << "Wine keeps names in UTF-8 on Linux, where these bytes, read in "
                        "code page 1252, pass the 255 bytes of a Linux name";
    }
    std::string on = "\x89\xb9";  // 音
    std::string path, kept;
    for (int n = 0; n < 127; ++n) path += on;
    for (int n = 0; n < 123; ++n) kept += on;
    TempDir dir;
    dir.write("o.hex", image);
    dir.write("s.txt", clip_script_line(path));
    fs::create_directory(dir / "out");
    ToolResult r = run_rom2wav({"o.hex", "s.txt", "16", "out"}, dir.path(), 30);
    EXPECT_EQ(r.status, 0);
    std::string name = "001_" + kept + ".wav";
    EXPECT_EQ(name.size(), 254u);
    EXPECT_EQ(r.out, console(clip_line(1, "out/%s"), name) + cp932(done_line(1)));
    EXPECT_EQ(entries(dir / "out"), with_page({name}));
}

// ---- Code page 932 names ----

struct JapaneseName {
    const char* what;
    std::string path;  // code page 932 bytes
    std::string name;  // the name written on Linux (after NNN_), the same bytes
};

// ソ (83 5C) and 表 (95 5C) end in the byte of '\'; ｱｲｳ are one byte each.
const JapaneseName japanese_names[] = {
    {"kanji", "\x89\xb9\x90\xba.wav", "\x89\xb9\x90\xba.wav"},  // 音声
    {"second bytes 0x5C", "\x83\x5c\x83\x74\x83\x67\x95\x5c\x8e\xa6.wav",
     "\x83\x5c\x83\x74\x83\x67\x95\x5c\x8e\xa6.wav"},  // ソフト表示
    {"a last part after folders", "C:\\\x89\xb9\\\x83\x5c.wav", "\x83\x5c.wav"},  // C:\音\ソ
    {"a name ending in a second byte 0x5C", "\x95\x5c", "\x95\x5c.wav"},         // 表
    {"half-width katakana among ASCII", "\xb1\xb2\xb3<>.wav", "\xb1\xb2\xb3__.wav"},
    {"a lead byte at the end", "x\x83", "x\x83.wav"},
};

// Windows reads the name in its ANSI code page: in 1252, as the Windows stage
// runs, a second byte 0x5C is '\\' and becomes '_', and every byte is a
// character; the five it reads as C1 controls, which a file name would hide
// (0x90 of 音声 among them), become '_' too.
std::string tool_name_bytes(const std::string& linux_name) {
    if (!wav2rom_on_windows()) return linux_name;
    std::string name = linux_name;
    for (char& c : name) {
        if (c == '\\' || std::string("\x81\x8D\x8F\x90\x9D").find(c) != std::string::npos) c = '_';
    }
    return name;
}

TEST(Rom2wavFolder, JapaneseNamesKeepTheirCharacters) {
    TempDir dir;
    std::string script, expect_out;
    std::set<std::string> expect_files;
    unsigned line = 0;
    for (const JapaneseName& c : japanese_names) {
        script += clip_script_line(c.path, ++line);
        char number[8];
        std::snprintf(number, sizeof number, "%03u_", line);
        std::string name = tool_name_bytes(number + c.name);
        expect_out += console(clip_line(line, "out/%s"), name);
        expect_files.insert(tool_file_name(name));
    }
    dir.write("o.hex", image_of(line));
    dir.write("s.txt", script);
    fs::create_directory(dir / "out");
    ToolResult r = run_rom2wav({"o.hex", "s.txt", "16", "out"}, dir.path(), 30);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, expect_out + cp932(done_line(line)));
    EXPECT_EQ(entries(dir / "out"), with_page(expect_files));
    for (const std::string& name : expect_files) EXPECT_EQ(dir.read("out/" + name), clip_wav());
}

// On a Windows whose ANSI code page is 932 the names a Japanese list gives come
// out as it shows them. tests/run_windows runs such a Wine beside the main one
// and names it in JAPANESE_TOOL_RUNNER; Wine keeps the names in UTF-8 on Linux.
TEST(Rom2wavFolder, AJapaneseWindowsWritesTheNamesAsItShowsThem) {
    if (!wav2rom_on_windows()) GTEST_SKIP() << "a check of the Windows build under Wine";
    const char* runner = std::getenv("JAPANESE_TOOL_RUNNER");
    if (!runner || !*runner) {
        const char* why = "no Japanese Wine: tests/run_windows makes one when the ja_JP.UTF-8 "
                          "locale exists (localedef -i ja_JP -f UTF-8 ja_JP.UTF-8)";
        if (in_ci()) FAIL() << why;
        GTEST_SKIP() << why;
    }
    TempDir dir;
    dir.write("o.hex", image_of(2));
    dir.write("s.txt", clip_script_line(cp932("音声.wav")) + clip_script_line(cp932("ソフト表示.wav"), 2));
    fs::create_directory(dir / "out");
    ToolResult r = run_tool_through(runner, tool_path("ROM2WAV"), {"o.hex", "s.txt", "16", "out"},
                                    dir.path(), 60);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, cp932(clip_line(1, "out/001_音声.wav") + clip_line(2, "out/002_ソフト表示.wav") +
                           done_line(2)));
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(entries(dir / "out"), with_page({"001_音声.wav", "002_ソフト表示.wav"}));
    EXPECT_EQ(dir.read("out/001_音声.wav"), clip_wav());
    EXPECT_EQ(dir.read("out/002_ソフト表示.wav"), clip_wav());
}

}  // namespace
