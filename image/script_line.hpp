// A clip's line in the vos_mac script, the same on the console: the pieces
// around its fields "\t\tvos_mac\t0x%06x,0x%06x,%05u\t;%s\r\n" (image address,
// sample count, rate, WAV path), written and read back.
#pragma once
#include <cstddef>
#include <cstdint>

#include "list_rules.hpp"
#include "rates.hpp"

namespace rules {

constexpr char script_head[] = "\t\tvos_mac\t0x";
constexpr char script_after_address[] = ",0x";
constexpr char script_after_count[] = ",";
constexpr char script_before_path[] = "\t;";
constexpr char script_line_end[] = "\r\n";
constexpr unsigned script_hex_width = 6;   // zero-filled to at least this, lower case
constexpr unsigned script_rate_width = 5;  // zero-filled; every rate allowed fits in five
constexpr unsigned script_hex_max_width = 8;  // a 32-bit value

static_assert(max_cnv_rate < 100000, "every rate fits in the rate field's width");

// The longest line, without its line end.
constexpr unsigned script_longest_line =
    sizeof script_head - 1 + script_hex_max_width + sizeof script_after_address - 1 +
    script_hex_max_width + sizeof script_after_count - 1 + script_rate_width +
    sizeof script_before_path - 1 + max_wav_name;

// A clip's script line, CR LF included, as the script and the console show it;
// room for any 32-bit rate, whatever a caller passes.
struct ScriptLine {
    char text[script_longest_line - script_rate_width + 10 + sizeof script_line_end];
    std::size_t size;
};

// The line of a clip at address with samples at rate, from wav_name (at most
// max_wav_name bytes of it, as long as any name the list gives).
ScriptLine script_line(std::uint32_t address, std::uint32_t samples, std::uint32_t rate,
                       const char* wav_name);

// The fields of a line; path points into the line read.
struct ScriptFields {
    std::uint32_t address;
    std::uint32_t samples;
    std::uint32_t rate;
    const char* path;
    std::size_t path_len;
};

// Reads a line, without its line end, as script_line() writes it and only so:
// false for any other, such as digits printf would not write, a rate no run
// can ask for, or an empty path.
bool parse_script_line(const char* line, std::size_t len, ScriptFields& fields);

}  // namespace rules
