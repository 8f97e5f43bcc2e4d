// The vos_mac script: one macro line per clip, and the image capacity check.
#pragma once
#include <cstdint>

constexpr std::uint64_t image_capacity = 0x1000000;

// Writes the clip's line to c_fp and the console, then stops the run if the
// clip's samples would carry the image past the capacity.
void put_script();
