// The conversion settings P4 and P5, read and checked the one way every tool
// that plans or makes an image reads them.
#pragma once
#include <cstdint>

namespace doors {

struct Settings {
    std::uint32_t rate;  // samples per second after conversion (P4)
    std::uint16_t bits;  // bits per stored sample (P5)
};

// rate and bits read as atoi reads them and checked, or the run ends with the
// message that names P4 or P5: the door for a tool that takes them as wav2rom does.
Settings read_settings(const char* rate, const char* bits);

}  // namespace doors
