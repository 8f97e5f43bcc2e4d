// romfix in the language each console asks for: a real job (a clip copied,
// one converted from stereo at another rate, a pause, a file missing) and the
// same job fixed, every line in English or in Japanese as the row says and
// decoding in the console's encoding.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "language_run.hpp"
#include "romfix_run.hpp"
#include "signals.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"
#include "wording.hpp"

namespace {

std::string romfix_path() { return tool_path("ROMFIX"); }

// Within one step of zero: a pause, written as digital silence.
std::vector<std::int16_t> pause_samples() {
    std::vector<std::int16_t> s;
    for (unsigned k = 0; k < 1600; ++k) s.push_back(static_cast<std::int16_t>(k % 3) - 1);
    return s;
}

// The clips of the job and its list; with the missing one listed or not.
struct Job {
    TempDir dir;

    explicit Job(bool with_missing) {
        dir.write("copy.wav", mono16(8000, tone_samples(8000, 800, {{440, 0.5}})));
        dir.write("stereo.wav", tone_wav(22050, 2, 2205, {{440, 0.5}}));
        dir.write("pause.wav", mono16(16000, pause_samples()));
        dir.write("list.txt", std::string("copy.wav\nstereo.wav\npause.wav\n") + (with_missing ? "missing.wav\n" : ""));
    }
};

// Half a millisecond up, as the time line shows a length.
std::uint64_t ms_of(std::uint64_t samples, std::uint32_t rate) { return (samples * 1000 + rate / 2) / rate; }

std::string time_line(std::uint64_t before, std::uint32_t from, std::uint64_t after) {
    std::uint64_t ms_before = ms_of(before, from), ms_after = ms_of(after, 8000);
    return english_worded("msg_fix_time", static_cast<unsigned>(ms_before / 1000),
                          static_cast<unsigned>(ms_before % 1000), static_cast<unsigned long long>(before), from,
                          static_cast<unsigned>(ms_after / 1000), static_cast<unsigned>(ms_after % 1000),
                          static_cast<unsigned>(after), 8000u);
}

// The report of the three clips that fix, their lengths after conversion as
// the files written hold them.
std::string fixed_clips(const TempDir& dir) {
    std::size_t stereo_after = fixed_samples(dir.read("out/stereo_8000.wav"), 8000).size();
    std::size_t pause_after = fixed_samples(dir.read("out/pause_8000.wav"), 8000).size();
    std::string converted = english_worded("msg_fix_converted", english_wording("msg_fix_phase_minimum").c_str());
    return english_worded("msg_fix_clip", 1u, "copy.wav") +
           english_worded("msg_fix_format", "WAV", "PCM 16 bit", 8000u, 1u) + english_wording("msg_fix_copied") +
           time_line(800, 8000, 800) + english_worded("msg_fix_gain", "0.0") +
           english_worded("msg_fix_output", "out/copy_8000.wav") +
           english_worded("msg_fix_clip", 2u, "stereo.wav") +
           english_worded("msg_fix_format", "WAV (Microsoft)", "Signed 16 bit PCM", 22050u, 2u) + converted +
           // a tone at half scale, brought just under full scale
           time_line(2205, 22050, stereo_after) + english_worded("msg_fix_gain", "+6.0") +
           english_worded("msg_fix_output", "out/stereo_8000.wav") +
           english_worded("msg_fix_clip", 3u, "pause.wav") +
           english_worded("msg_fix_format", "WAV (Microsoft)", "Signed 16 bit PCM", 16000u, 1u) + converted +
           english_wording("msg_fix_pause") + time_line(1600, 16000, pause_after) +
           english_worded("msg_fix_gain", "0.0") + english_worded("msg_fix_output", "out/pause_8000.wav");
}

std::string failed_job(const TempDir& dir) {
    return fixed_clips(dir) + english_worded("msg_fix_clip", 4u, "missing.wav") + english_worded("msg_fix_open", 2) +
           english_worded("msg_fix_totals", 4u, 2u, 1u, 1u) + english_worded("msg_fix_no_list", "out/list.txt");
}

std::string fixed_job(const TempDir& dir) {
    return fixed_clips(dir) + english_worded("msg_fix_totals", 3u, 2u, 1u, 0u) +
           english_worded("msg_fix_list_written", "out/list.txt",
                          "wav2rom 'list_8000.hex' 'list_8000.txt' 'out/list.txt' 8000 16");
}

struct JobRun {
    const char* what;
    bool with_missing;
    int status;
    std::string (*english)(const TempDir&);
};

const JobRun runs[] = {{"a clip missing", true, 1, failed_job}, {"every clip fixed", false, 0, fixed_job}};

TEST(RomfixLanguage, EachConsoleGetsItsLanguageInItsEncoding) {
    for (const LanguageConsole& c : language_consoles()) {
        if (!console_usable(c)) continue;
        for (const JobRun& run : runs) {
            SCOPED_TRACE(std::string(c.label) + ": " + run.what);
            Job job(run.with_missing);
            ToolResult r = run_in_console(c, romfix_path(), {"list.txt", "8000", "out"}, job.dir.path());
            EXPECT_EQ(r.status, run.status) << r.out;
            EXPECT_EQ(r.err, "");
            std::vector<std::string> lines = decoded_lines(c, r.out);
            if (c.english) {
                EXPECT_EQ(r.out, in_console(c, run.english(job.dir)));
                for (const std::string& line : lines) EXPECT_EQ(beyond_ascii(line, {}), "") << line;
            } else {
                // The very bytes the other tests pin, in the console's encoding.
                Job pinned(run.with_missing);
                ToolResult reference = run_romfix({"list.txt", "8000", "out"}, pinned.dir.path());
                EXPECT_EQ(r.out, console_utf8(c) ? utf8_of_cp932(reference.out) : reference.out);
                EXPECT_NE(beyond_ascii(r.out, {}), "");
            }
        }
    }
}

// The refusals of the whole run in English, with what to do about them.
TEST(RomfixLanguage, RefusalsInEnglishSayWhatToDo) {
    struct Refusal {
        const char* what;
        const char* folder;
        std::string said;
    };
    const Refusal refusals[] = {
        {"the folder a file", "copy.wav", english_worded("msg_fix_not_folder", "copy.wav")},
        {"the new list the input", ".", english_worded("msg_fix_list_is_input", "./list.txt")},
    };
    for (const LanguageConsole& c : language_consoles()) {
        if (!c.english || !console_usable(c)) continue;
        for (const Refusal& refusal : refusals) {
            SCOPED_TRACE(std::string(c.label) + ": " + refusal.what);
            Job job(false);
            ToolResult r = run_in_console(c, romfix_path(), {"list.txt", "8000", refusal.folder}, job.dir.path());
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.out, in_console(c, refusal.said));
        }
    }
}

TEST(RomfixLanguage, TheUsageNamesEachParameterInEnglish) {
    for (const LanguageConsole& c : language_consoles()) {
        if (!c.english || !console_usable(c)) continue;
        SCOPED_TRACE(c.label);
        TempDir dir;
        ToolResult r = run_in_console(c, romfix_path(), {}, dir.path());
        EXPECT_EQ(r.status, 9);
        EXPECT_EQ(r.out.rfind("romfix [--phase minimum|intermediate|linear] list-file rate out-folder\r\n" + crlf(english_wording("fix_usage")), 0), 0u)
            << r.out;
        decoded_lines(c, r.out);
    }
}

}  // namespace
