// The vos_mac script: one macro line per clip.
#pragma once
#include <cstddef>
#include <cstdint>

#include "image_rules.hpp"

// A clip's script line, CR LF included, as the script and the console show it.
struct ScriptLine {
    char text[64 + max_wav_name];  // the fixed pieces and three 32-bit fields take at most 46
    std::size_t size;
};

// The line of a clip at address with samples at rate, from wav_name (at most
// max_wav_name bytes of it, as long as any name the list gives).
ScriptLine script_line(std::uint32_t address, std::uint32_t samples, std::uint32_t rate,
                       const char* wav_name);

// Writes the current clip's line (hex_ad, data_n, cnv_rate, w_fname) to c_fp
// and the console.
void put_script();
