// The Windows build under Wine against the native build: the same HEX files,
// scripts, console bytes and exit statuses for the same inputs.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tool_run.hpp"
#include "wav_writer.hpp"

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;  // name, bytes

// Runs both builds on the same files in two fresh folders and compares all they
// leave; gives back the native build's result.
ToolResult expect_same_bytes(const Files& files, const std::vector<std::string>& args) {
    SCOPED_TRACE(testing::PrintToString(args));
    TempDir native_dir, windows_dir;
    for (const auto& [name, bytes] : files) {
        native_dir.write(name, bytes);
        windows_dir.write(name, bytes);
    }
    ToolResult native = run_native_wav2rom(args, native_dir.path());
    ToolResult windows = run_wav2rom(args, windows_dir.path());
    EXPECT_EQ(windows.status, native.status);
    EXPECT_EQ(windows.out, native.out);
    EXPECT_EQ(windows.err, native.err);
    for (const char* output : {"o.hex", "s.txt"}) {
        SCOPED_TRACE(output);
        EXPECT_EQ(windows_dir.exists(output), native_dir.exists(output));
        if (native_dir.exists(output) && windows_dir.exists(output)) {
            EXPECT_EQ(windows_dir.read(output), native_dir.read(output));
        }
    }
    return native;
}

TEST(SameBytes, Examples) {
    Files files;
    for (const char* name : {"list.txt", "hello.wav", "world.wav", "ready.wav"}) {
        files.emplace_back(name, read_file(std::string(EXAMPLES_DIR) + "/" + name));
    }
    const std::pair<const char*, const char*> settings[] = {
        {"8000", "8"}, {"11025", "12"}, {"4000", "16"}, {"1000", "12"}, {"16000", "16"}};
    for (const auto& [rate, bits] : settings) {
        EXPECT_EQ(expect_same_bytes(files, {"o.hex", "s.txt", "list.txt", rate, bits}).status, 0);
    }
}

// A fixed pseudo-random sequence: varied sample values the same on every run.
struct Noise {
    std::uint32_t state;
    std::uint32_t next() { return state = state * 1664525u + 1013904223u; }
};

std::string noise_samples(Noise& noise, std::uint16_t bits, std::size_t count) {
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t v = noise.next() >> 16;
        bytes += bits == 8 ? std::string(1, static_cast<char>(v)) : le16(static_cast<std::uint16_t>(v));
    }
    return bytes;
}

// Clips of every input shape the converter takes, plus the ragged ends it tolerates.
Files generated_clips() {
    Noise noise{12345};
    Files files;
    std::string list;
    auto add = [&](const std::string& name, Wav wav, std::size_t samples) {
        wav.data = noise_samples(noise, wav.bits, samples * wav.channels) + wav.data;
        files.emplace_back(name, wav_bytes(wav));
        list += name + "\r\n";
    };
    Wav w;
    w.bits = 8, w.rate = 11025;
    add("mono8.wav", w, 3001);
    w.bits = 16, w.rate = 44100;
    add("mono16.wav", w, 20011);
    w.channels = 2, w.rate = 22050;
    add("stereo16.wav", w, 9000);
    w.bits = 8, w.rate = 16000, w.fmt_size = 18;
    add("stereo8 fmt18.wav", w, 7001);
    w = Wav{};
    w.rate = 100000;
    w.before_fmt = chunk("LIST", "INFOodd");
    w.before_data = chunk("fact", le32(5000));
    add("chunks.wav", w, 5000);
    w = Wav{};
    w.rate = 12000;
    w.data = std::string(3, '\x7f');  // an odd tail: half a sample
    add("odd.wav", w, 4000);
    w = Wav{};
    w.rate = 11025;
    w.data_size = 40000;  // more than the file holds
    add("short.wav", w, 1000);
    w = Wav{};
    w.rate = 11025;
    w.data = pcm16(std::vector<std::int16_t>(500, -7));  // silence
    add("flat.wav", w, 0);
    list += "\r\n/ the end\r\nnever.wav\r\n";
    files.emplace_back("list.txt", list);
    return files;
}

TEST(SameBytes, GeneratedClipsAtEveryWidth) {
    Files files = generated_clips();
    for (const char* bits : {"8", "12", "16"}) {
        for (const char* rate : {"1000", "7999", "8000", "11025"}) {
            ToolResult r = expect_same_bytes(files, {"o.hex", "s.txt", "list.txt", rate, bits});
            EXPECT_EQ(r.status, 0) << r.out;
        }
    }
}

// Failures: the same message and status, and the same files left behind.
TEST(SameBytes, Failures) {
    Wav bad;
    bad.before_data = chunk("JUNK", "x");
    Files files = {{"a.wav", wav_bytes(Wav{})}, {"bad.wav", wav_bytes(bad)},
                   {"list.txt", "a.wav\nbad.wav\n"}, {"missing.txt", "a.wav\nnone.wav\n"}};
    const std::vector<std::vector<std::string>> runs = {
        {"o.hex", "s.txt", "list.txt", "8000"},
        {"o.hex", "s.txt", "list.txt", "-1", "8"},
        {"o.hex", "s.txt", "list.txt", "8000", "65546"},
        {"o.hex", "s.txt", "list.txt", "8000", "8"},
        {"o.hex", "s.txt", "missing.txt", "8000", "16"},
        {"o.hex", "s.txt", "no list", "8000", "16"},
    };
    for (const auto& args : runs) expect_same_bytes(files, args);
}

// rom2wav.exe against the native rom2wav on an image the native wav2rom made:
// the same console, WAV files and page, names decoded by each platform's own
// code page 932 converter included.
TEST(SameBytes, Rom2wavWavFilesAndPage) {
    Noise noise{7};
    const std::string names[] = {"a.wav", "\x83\x65\x83\x58\x83\x67.wav", "bad\x82.wav", "q&'.wav"};
    TempDir made;
    std::string list;
    for (const std::string& name : names) {
        made.write(name, mono8(noise_samples(noise, 8, 700)));
        list += name + "\n";
    }
    made.write("list.txt", list);
    ASSERT_EQ(run_native_wav2rom({"o.hex", "s.txt", "list.txt", "8000", "8"}, made.path()).status, 0);
    TempDir native_dir, windows_dir;
    for (const TempDir* dir : {&native_dir, &windows_dir}) {
        dir->write("o.hex", made.read("o.hex"));
        dir->write("s.txt", made.read("s.txt"));
        std::filesystem::create_directory(*dir / "out");
    }
    ToolResult native = run_limited({tool_path("ROM2WAV_NATIVE"), "o.hex", "s.txt", "8", "out"},
                                    native_dir.path());
    ToolResult windows =
        run_tool(tool_path("ROM2WAV_WINDOWS"), {"o.hex", "s.txt", "8", "out"}, windows_dir.path());
    ASSERT_EQ(native.status, 0) << native.out;
    EXPECT_EQ(windows.status, 0);
    EXPECT_EQ(windows.out, native.out);
    // The names keep their bytes from 0x80 up; Wine shows the Windows ones in UTF-8.
    for (std::string file : {"001_a.wav", "002_\x83\x65\x83\x58\x83\x67.wav", "003_bad\x82.wav",
                             "004_q__.wav", "index.html"}) {
        SCOPED_TRACE(testing::PrintToString(file));
        ASSERT_TRUE(native_dir.exists("out/" + file));
        ASSERT_TRUE(windows_dir.exists("out/" + tool_file_name(file)));
        EXPECT_EQ(windows_dir.read("out/" + tool_file_name(file)), native_dir.read("out/" + file));
    }
}

// The Windows build alone, here in Wine's ANSI code page 1252, warns of a list
// that looks like UTF-8 (plan.txt, with its byte order mark), before the result.
std::string as_on_windows(std::string out, const std::string& list) {
    // The list's own warning comes before the count of clips with a warning.
    std::size_t at = out.find(cp932("警告のあるｸﾘｯﾌﾟ:"));
    if (at == std::string::npos) at = out.find(cp932("結果:"));
    if (list != "plan.txt" || at == std::string::npos) return out;
    return out.insert(
        at, cp932("警告:ﾘｽﾄがUTF-8に見える: Windows版wav2romはANSIｺｰﾄﾞﾍﾟｰｼﾞ(1252)として読むので、ASCII以外の文字を含む名前が開けない\n"));
}

// romplan's reports, from the two builds of the same code: the same bytes and
// status, on clips both builds convert and on every kind of refusal (but MP3,
// FLAC and Ogg, which only the Linux build's romfix reads).
TEST(SameBytes, RomplanReports) {
    Files files = generated_clips();
    Wav bad;
    bad.bits = 24;
    files.emplace_back("bad.wav", wav_bytes(bad));
    Wav adpcm;
    adpcm.format = 2;
    adpcm.bits = 4;
    adpcm.data = std::string(30, '\x10');
    files.emplace_back("adpcm.wav", wav_bytes(adpcm));
    files.emplace_back("plan.txt", "\xEF\xBB\xBFmono8.wav\r\nbad.wav\nadpcm.wav\nnone.wav\nmono16.wav\n");
    const std::vector<std::vector<std::string>> runs = {
        {"list.txt", "8000", "8"}, {"list.txt", "11025", "16"}, {"plan.txt", "8000", "12"},
        {"plan.txt", "abc", "8"}, {"none.txt", "8000", "8"}, {"plan.txt"}};
    for (const auto& args : runs) {
        SCOPED_TRACE(testing::PrintToString(args));
        TempDir native_dir, windows_dir;
        for (const auto& [name, bytes] : files) {
            native_dir.write(name, bytes);
            windows_dir.write(name, bytes);
        }
        ToolResult native = run_limited([&] {
            std::vector<std::string> argv = {tool_path("ROMPLAN_NATIVE")};
            argv.insert(argv.end(), args.begin(), args.end());
            return argv;
        }(), native_dir.path());
        ToolResult windows = run_tool(tool_path("ROMPLAN"), args, windows_dir.path());
        EXPECT_EQ(windows.status, native.status);
        EXPECT_EQ(windows.out, as_on_windows(native.out, args[0]));
        EXPECT_EQ(windows.err, native.err);
    }
}

}  // namespace
