#include "pack.hpp"

#include <cstdint>

#include "../run/state.hpp"
#include "../wav/bytes.hpp"
#include "../wav/wav_reader.hpp"
#include "level.hpp"

void make_hex() {
    const Scale scale = clip_scale();
    const std::uint16_t bits = cnv_bits;
    std::uint8_t* out = hex_buf + hex_ad;  // kept apart from hex_ad: stores to the image may not reload it
    std::uint16_t last = 0;
    std::uint32_t i = 0;
    std::uint8_t pair_hi = 0;   // upper byte of the even sample of a 12-bit pair
    std::uint8_t pair_mid = 0;  // its upper nibble of the lower byte
    start_samples();
    for_each_group(data_n, [&](std::uint32_t sum) {
        last = scaled_average(sum, scale);
        std::uint8_t lo = static_cast<std::uint8_t>(last);
        std::uint8_t hi = static_cast<std::uint8_t>(last >> 8);
        if (bits == 16) {
            *out++ = lo;
            *out++ = hi;
        } else if (bits == 8) {
            *out++ = hi;
        } else if (i % 2 == 0) {
            pair_hi = hi;
            pair_mid = lo & 0xF0;
        } else {
            *out++ = pair_hi;
            *out++ = static_cast<std::uint8_t>(pair_mid | lo >> 4);
            *out++ = hi;
        }
        ++i;
    });
    hex_ad = static_cast<std::uint32_t>(out - hex_buf);
    // Each output sample passes through buf: it is left holding the last one.
    if (data_n > 0) put_le16(buf, last);
}
