#include "groups.hpp"

#include <cstdint>

#include "../image/widths.hpp"
#include "../state/state.hpp"

// The rate ratio rounded to the nearest whole number; only whole groups make
// an output sample, and at 12 bits only whole pairs of them.
void count_groups() {
    matome = static_cast<std::uint16_t>((wav_rate + cnv_rate / 2) / cnv_rate * wav_ch);
    data_n = data_size / smp_byte / matome;
    if (rules::width_packs_pairs(cnv_bits)) data_n &= ~1u;
}
