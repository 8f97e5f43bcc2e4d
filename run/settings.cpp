/*
 * Reads both settings through the shared door, then stores them in the run's state.
 */
#include "settings.hpp"

#include "../doors/settings.hpp"
#include "../state/state.hpp"

void take_settings(const char* rate, const char* bits) {
    doors::Settings s = doors::read_settings(rate, bits);
    cnv_rate = s.rate;
    cnv_bits = s.bits;
}
