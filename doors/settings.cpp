#include "settings.hpp"

#include "../shell/parameters.hpp"

namespace doors {

// wav2rom's own P4 and P5: a tool that plans wav2rom's run repeats its refusal.
Settings read_settings(const char* rate, const char* bits) {
    Settings s;
    s.rate = shell::read_rate(rate, 4);
    s.bits = shell::read_width(bits, 5);
    return s;
}

}  // namespace doors
