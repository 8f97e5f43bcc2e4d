/*
 * Runs wav2rom over a list and collects its result and output files, and builds the text that
 * tests expect in them.
 */
#include "convert_run.hpp"
#include "wording.hpp"

#include <cstdio>

ConvertRun convert(const TempDir& dir, const std::string& list, const std::string& rate,
                   const std::string& bits) {
    dir.write("list.txt", list);
    // Braced initialisers are evaluated left to right, so the run has ended before either output
    // is looked for.
    ConvertRun run{run_wav2rom({"o.hex", "s.txt", "list.txt", rate, bits}, dir.path()),
                   dir.exists("o.hex"), dir.exists("s.txt"), "", ""};
    if (run.hex_made) run.hex = dir.read("o.hex");
    if (run.script_made) run.script = dir.read("s.txt");
    return run;
}

std::string script_line(std::uint32_t address, std::uint32_t count, unsigned rate,
                        const std::string& name) {
    char head[64];
    std::snprintf(head, sizeof head, "\t\tvos_mac\t0x%06x,0x%06x,%05u\t;",
                  static_cast<unsigned>(address), static_cast<unsigned>(count), rate);
    return head + name + "\r\n";
}

std::string done_text(std::uint32_t bytes) {
    return said("msg_done", static_cast<unsigned>(bytes));
}

std::string padded(const std::string& image) {
    // The outer % 16 leaves a whole image alone: 20 bytes gain 12, while 32 would gain 16 and gain
    // 0 instead.
    return image + std::string((16 - image.size() % 16) % 16, '\xFF');
}

Reference reference(const std::string& clip) {
    TempDir dir;
    dir.write("a.wav", clip);
    ConvertRun run = convert(dir, "a.wav\n");
    return {run.hex, run.script, run.result.out};
}
