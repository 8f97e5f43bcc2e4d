#include "pack.hpp"

#include <cstdint>

#include "../run/state.hpp"
#include "../wav/bytes.hpp"
#include "level.hpp"

namespace {

void store(std::uint8_t byte) { hex_buf[hex_ad++] = byte; }

}  // namespace

void make_hex() {
    std::uint8_t pair_hi = 0;   // upper byte of the even sample of a 12-bit pair
    std::uint8_t pair_mid = 0;  // its upper nibble of the lower byte
    for (std::uint32_t i = 0; i < data_n; ++i) {
        std::uint32_t average = (group_sum() + matome / 2) / matome;
        put_le16(buf, scaled(average));
        std::uint8_t lo = buf[0];
        std::uint8_t hi = buf[1];
        if (cnv_bits == 16) {
            store(lo);
            store(hi);
        } else if (cnv_bits == 8) {
            store(hi);
        } else if (i % 2 == 0) {
            pair_hi = hi;
            pair_mid = lo & 0xF0;
        } else {
            store(pair_hi);
            store(static_cast<std::uint8_t>(pair_mid | lo >> 4));
            store(hi);
        }
    }
}
