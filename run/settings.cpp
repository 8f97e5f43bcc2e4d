#include "settings.hpp"

#include "../shell/parameters.hpp"
#include "state.hpp"

Settings read_settings(const char* rate, const char* bits) {
    Settings s;
    s.rate = shell::read_rate(rate, 4);
    s.bits = shell::read_width(bits, 5);
    return s;
}

void take_settings(const char* rate, const char* bits) {
    Settings s = read_settings(rate, bits);
    cnv_rate = s.rate;
    cnv_bits = s.bits;
}
