// One run of wav2rom over a list, with everything it left on disk and said.
#pragma once
#include <cstdint>
#include <string>

#include "tool_run.hpp"

struct ConvertRun {
    ToolResult result;
    bool hex_made;       // o.hex exists
    bool script_made;    // s.txt exists
    std::string hex;     // o.hex, when it exists
    std::string script;  // s.txt, when it exists
};

// Writes the list as list.txt and runs "wav2rom o.hex s.txt list.txt RATE BITS".
ConvertRun convert(const TempDir& dir, const std::string& list, const std::string& rate = "8000",
                   const std::string& bits = "8");

// A vos_mac line as the script and the console hold it.
std::string script_line(std::uint32_t address, std::uint32_t count, unsigned rate,
                        const std::string& name);

// The closing console line of a complete run.
std::string done_text(std::uint32_t bytes);

// The image as the HEX file holds it: padded with 0xFF to a whole 16-byte record.
std::string padded(const std::string& image);

// What the outputs held before a run that must leave them as they were.
inline const std::string old_image = ":00000001FF\r\n";
inline const std::string old_script = "\t\tvos_mac\t0x000000,0x000004,08000\t;old.wav\r\n";

// The outputs and console of a run on one clip, a.wav, into new files of its own.
struct Reference {
    std::string hex, script, console;
};
Reference reference(const std::string& clip);
