// rom2wav in the language each console asks for: every line in English or in
// Japanese as the row says, decoding in the console's encoding, and its page
// in the same language, its lang attribute naming it. The names stay the
// script's, whatever the language.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "hex_text.hpp"
#include "language_run.hpp"
#include "tool_run.hpp"
#include "wording.hpp"

namespace {

std::string rom2wav_path() { return tool_path("ROM2WAV"); }

// Two 8-bit clips back to back, the first named in code page 932 (ようこそ.wav)
// as a Japanese list names it: 800 samples at 8000 and 441 at 44100, 0.100 s
// and 0.010 s.
struct Image {
    TempDir dir;

    Image() {
        std::string image(800, '\x10');
        image[1] = '\xF0';
        image += std::string(441, '\x20');
        image[801] = '\xE0';
        dir.write("o.hex", hex_file(image));
        dir.write("s.txt",
                  "\t\tvos_mac\t0x000000,0x000320,08000\t;\x82\xe6\x82\xa4\x82\xb1\x82\xbb.wav\r\n"
                  "\t\tvos_mac\t0x000320,0x0001b9,44100\t;b.wav\r\n");
        std::filesystem::create_directory(dir / "out");
    }
};

const std::string japanese_name = "ようこそ.wav";

// The run's lines in English, the names in UTF-8.
std::string english_run() {
    return english_worded("msg_clip", 1u, 0u, 800u, 8000u, 0u, 100u, ("out/001_" + japanese_name).c_str()) +
           english_worded("msg_clip", 2u, 0x320u, 441u, 44100u, 0u, 10u, "out/002_b.wav") +
           english_worded("msg_rom_done", 2u, 1241ULL, 0ULL, 110u);
}

TEST(Rom2wavLanguage, EachConsoleGetsItsLanguageInItsEncodingOnTheConsoleAndThePage) {
    for (const LanguageConsole& c : language_consoles()) {
        if (!console_usable(c)) continue;
        SCOPED_TRACE(c.label);
        Image image;
        ToolResult r = run_in_console(c, rom2wav_path(), {"o.hex", "s.txt", "8", "out"}, image.dir.path());
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_EQ(r.err, "");
        std::vector<std::string> lines = decoded_lines(c, r.out);
        ASSERT_FALSE(lines.empty());
        std::string page = image.dir.read("out/index.html");
        if (c.english) {
            EXPECT_EQ(r.out, in_console(c, english_run()));
            for (const std::string& line : lines) EXPECT_EQ(beyond_ascii(line, {japanese_name}), "") << line;
            EXPECT_EQ(count(page, "<html lang=\"en\">"), 1u);
            EXPECT_EQ(count(page, "<h2>" + english_wording("page_map") + "</h2>"), 1u);
            EXPECT_EQ(count(page, "<th>" + english_wording("page_head_rate") + "</th>"), 1u);
        } else {
            // The very bytes the other tests pin, in the console's encoding.
            Image pinned;
            ToolResult reference = run_tool(rom2wav_path(), {"o.hex", "s.txt", "8", "out"}, pinned.dir.path());
            EXPECT_EQ(r.out, console_utf8(c) ? utf8_of_cp932(reference.out) : reference.out);
            EXPECT_EQ(lines.back() + "\n", worded("msg_rom_done", 2u, 1241ULL, 0ULL, 110u));
            EXPECT_EQ(count(page, "<html lang=\"ja\">"), 1u);
            EXPECT_EQ(count(page, "<h2>メモリマップ</h2>"), 1u);
            EXPECT_EQ(page, pinned.dir.read("out/index.html"));
        }
    }
}

// Each refusal in English on both consoles, with what to do about it.
TEST(Rom2wavLanguage, RefusalsInEnglishSayWhatToDo) {
    struct Refusal {
        const char* what;
        std::vector<std::string> args;
        std::string hex;  // the HEX file's text, or "" for the image's own
        std::string said;
    };
    const std::string cut_sum = hex_record(0x00, 0, "\x10\x20").substr(0, 13) + "00\r\n" + hex_record(0x01, 0, "");
    const Refusal refusals[] = {
        {"the output folder missing", {"o.hex", "s.txt", "8", "none"}, "",
         english_worded("msg_rom_folder", "none")},
        {"the HEX file missing", {"no.hex", "s.txt", "8", "out"}, "", english_worded("msg_hexin_fopen", "no.hex", 2)},
        {"a checksum wrong", {"o.hex", "s.txt", "8", "out"}, cut_sum,
         english_worded("msg_hexin_checksum", "o.hex", 1u)},
        {"the image's width not the one given", {"o.hex", "s.txt", "16", "out"}, "",
         english_worded("msg_scriptin_width", 16u, 8u, "s.txt", 1u)},
    };
    for (const LanguageConsole& c : language_consoles()) {
        if (!c.english || !console_usable(c)) continue;
        for (const Refusal& refusal : refusals) {
            SCOPED_TRACE(std::string(c.label) + ": " + refusal.what);
            Image image;
            if (!refusal.hex.empty()) image.dir.write("o.hex", refusal.hex);
            ToolResult r = run_in_console(c, rom2wav_path(), refusal.args, image.dir.path());
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.out, in_console(c, refusal.said));
            for (const std::string& line : decoded_lines(c, r.out)) EXPECT_EQ(beyond_ascii(line, {}), "") << line;
        }
    }
}

TEST(Rom2wavLanguage, TheUsageNamesEachParameterInEnglish) {
    for (const LanguageConsole& c : language_consoles()) {
        if (!c.english || !console_usable(c)) continue;
        SCOPED_TRACE(c.label);
        TempDir dir;
        ToolResult r = run_in_console(c, rom2wav_path(), {}, dir.path());
        EXPECT_EQ(r.status, 9);
        EXPECT_EQ(r.out.rfind("rom2wav hex-file script-file bits folder\r\n" + crlf(english_wording("rom_usage")), 0),
                  0u)
            << r.out;
        decoded_lines(c, r.out);
    }
}

// A page of every kind of clip it shows, and of more clips than it shows
// whole: below full scale, silent, at a rate the browser does not play, with
// runs at the extremes; with ASCII names, not a byte of it is beyond ASCII.
TEST(Rom2wavLanguage, AnEnglishPageHoldsNoJapaneseAtAll) {
    constexpr unsigned clips = 1002;
    std::string image, script;
    for (unsigned k = 0; k < clips; ++k) {
        std::string samples("\x00\xFF\x40\xC0", 4);
        unsigned rate = 8000;
        if (k == 0) samples = "\x40\x60\x50\x70";
        if (k == 1) samples = "\x80\x80\x80\x80";
        if (k == 2) rate = 2000;
        if (k == 3) samples = std::string("\x00\x00\x00\xFF", 4);
        char line[80];
        std::snprintf(line, sizeof line, "\t\tvos_mac\t0x%06zx,0x%06zx,%05u\t;c%u.wav\r\n", image.size(),
                      samples.size(), rate, k + 1);
        script += line;
        image += samples;
    }
    TempDir dir;
    dir.write("o.hex", hex_file(image));
    dir.write("s.txt", script);
    std::filesystem::create_directory(dir / "out");
    const LanguageConsole english = {"WAV2ROM_LANG=en", "WAV2ROM_LANG=en WAV2ROM_CONSOLE=utf-8", true, true, false, ""};
    ToolResult r = run_in_console(english, rom2wav_path(), {"o.hex", "s.txt", "8", "out"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.out;
    std::string page = dir.read("out/index.html");
    EXPECT_EQ(beyond_ascii(page, {}), "");
    EXPECT_EQ(count(page, "<html lang=\"" + english_wording("page_lang") + "\">"), 1u);
    EXPECT_EQ(count(page, "<h2>" + english_worded("page_rest_list_head", 1001u, 1002u) + "</h2>"), 1u);
    EXPECT_EQ(count(page, "<h2>" + english_wording("page_clip_list") + "</h2>"), 1u);
    EXPECT_EQ(count(page, "<th>" + english_wording("page_head_number") + "</th>"), 1u);
    for (const char* kind : {"class=\"quiet\"", "class=\"note\"", "class=\"runs\"", "<pre class=\"rest\">"}) {
        EXPECT_GE(count(page, kind), 1u) << kind;
    }
}

}  // namespace
