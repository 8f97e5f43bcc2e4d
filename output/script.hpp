// The vos_mac script: one macro line per clip.
#pragma once
#include <cstdint>
#include <string>

#include "image_rules.hpp"

// A clip's script line, CR LF included, as the script and the console show it.
std::string script_line(std::uint32_t address, std::uint32_t samples, std::uint32_t rate,
                        const char* wav_name);

// Writes the current clip's line (hex_ad, data_n, cnv_rate, w_fname) to c_fp
// and the console.
void put_script();
