#include "level.hpp"

#include "../run/state.hpp"
#include "../wav/bytes.hpp"
#include "../wav/wav_reader.hpp"

// Once the file has ended every further sample is the same missing one, so the
// rest of the group is counted at once: a short file declaring a data chunk of
// nearly 4 GiB must not cost billions of reads.
std::uint32_t group_sum() {
    std::uint32_t sum = 0;
    for (unsigned k = 0; k < matome; ++k) {
        getsmp();
        if (buf_got < smp_byte) return sum + le16(buf) * (matome - k);
        sum += le16(buf);
    }
    return sum;
}

void data_minmax() {
    max = 0;
    min = 65535;
    for (std::uint32_t i = 0; i < data_n; ++i) {
        std::uint32_t average = group_sum() / matome;
        if (average > max) max = static_cast<std::uint16_t>(average);
        if (average < min) min = static_cast<std::uint16_t>(average);
    }
}

// The first pass ranges over truncated averages and the second scales rounded
// ones, so a rounded average can lie one above max: it is held at the top.
std::uint16_t scaled(std::uint32_t a) {
    std::uint32_t v = (a - min) * 65536u / (static_cast<std::uint32_t>(max) - min + 1);
    return static_cast<std::uint16_t>(v > 65535 ? 65535 : v);
}
