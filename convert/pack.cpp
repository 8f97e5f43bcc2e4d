#include "pack.hpp"

#include <cstdint>

#include "../run/state.hpp"
#include "../wav/bytes.hpp"
#include "../wav/wav_reader.hpp"
#include "level.hpp"

// One loop per width, each a few instructions per sample; the image is
// filled at a local address, as a store into hex_buf could alias hex_ad and
// force a reload of it for every byte.
void make_hex() {
    const Scale scale = clip_scale();
    std::uint32_t ad = hex_ad;
    std::uint16_t v = 0;
    start_samples();
    if (cnv_bits == 16) {
        for_each_group(data_n, [&](std::uint32_t sum) {
            v = scaled_average(sum, scale);
            hex_buf[ad++] = static_cast<std::uint8_t>(v);
            hex_buf[ad++] = static_cast<std::uint8_t>(v >> 8);
        });
    } else if (cnv_bits == 8) {
        for_each_group(data_n, [&](std::uint32_t sum) {
            v = scaled_average(sum, scale);
            hex_buf[ad++] = static_cast<std::uint8_t>(v >> 8);
        });
    } else {
        bool odd = false;           // the sample is the second of a 12-bit pair
        std::uint8_t pair_hi = 0;   // upper byte of the even sample of the pair
        std::uint8_t pair_mid = 0;  // its upper nibble of the lower byte
        for_each_group(data_n, [&](std::uint32_t sum) {
            v = scaled_average(sum, scale);
            std::uint8_t lo = static_cast<std::uint8_t>(v);
            std::uint8_t hi = static_cast<std::uint8_t>(v >> 8);
            if (!odd) {
                pair_hi = hi;
                pair_mid = lo & 0xF0;
            } else {
                hex_buf[ad++] = pair_hi;
                hex_buf[ad++] = static_cast<std::uint8_t>(pair_mid | lo >> 4);
                hex_buf[ad++] = hi;
            }
            odd = !odd;
        });
    }
    hex_ad = ad;
    // Each output sample passes through buf: it is left holding the last one.
    if (data_n > 0) put_le16(buf, v);
}
