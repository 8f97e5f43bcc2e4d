#include "pack.hpp"

#include <cstdint>

#include "../run/state.hpp"
#include "../wav/bytes.hpp"
#include "../wav/wav_reader.hpp"
#include "level.hpp"

namespace {

// One loop per width, each a few instructions per sample. They store through
// a pointer of their own and take the scale by value: a byte store could
// alias anything reached through a reference, and force a reload of it for
// every byte.
std::uint8_t* pack16(const std::uint32_t* sums, std::uint32_t n, Scale scale, std::uint8_t* out) {
    for (std::uint32_t g = 0; g < n; ++g, out += 2) {
        std::uint16_t v = scaled_average(sums[g], scale);
        out[0] = static_cast<std::uint8_t>(v);
        out[1] = static_cast<std::uint8_t>(v >> 8);
    }
    return out;
}

std::uint8_t* pack8(const std::uint32_t* sums, std::uint32_t n, Scale scale, std::uint8_t* out) {
    for (std::uint32_t g = 0; g < n; ++g) {
        *out++ = static_cast<std::uint8_t>(scaled_average(sums[g], scale) >> 8);
    }
    return out;
}

// A 12-bit pair can span two batches: the even sample waits here for the odd one.
struct Pair {
    bool odd;          // the next sample is the second of its pair
    std::uint8_t hi;   // upper byte of the even sample
    std::uint8_t mid;  // its upper nibble of the lower byte
};

std::uint8_t* pack12(const std::uint32_t* sums, std::uint32_t n, Scale scale, Pair& pair,
                     std::uint8_t* out) {
    Pair p = pair;
    for (std::uint32_t g = 0; g < n; ++g) {
        std::uint16_t v = scaled_average(sums[g], scale);
        std::uint8_t lo = static_cast<std::uint8_t>(v);
        std::uint8_t hi = static_cast<std::uint8_t>(v >> 8);
        if (!p.odd) {
            p.hi = hi;
            p.mid = lo & 0xF0;
        } else {
            out[0] = p.hi;
            out[1] = static_cast<std::uint8_t>(p.mid | lo >> 4);
            out[2] = hi;
            out += 3;
        }
        p.odd = !p.odd;
    }
    pair = p;
    return out;
}

}  // namespace

void make_hex() {
    const Scale scale = clip_scale();
    std::uint8_t* out = hex_buf + hex_ad;
    std::uint32_t last_sum = 0;
    Pair pair{false, 0, 0};
    start_samples();
    for_each_batch(data_n, [&](const std::uint32_t* sums, std::uint32_t n) {
        if (cnv_bits == 16) {
            out = pack16(sums, n, scale, out);
        } else if (cnv_bits == 8) {
            out = pack8(sums, n, scale, out);
        } else {
            out = pack12(sums, n, scale, pair, out);
        }
        last_sum = sums[n - 1];
    });
    hex_ad = static_cast<std::uint32_t>(out - hex_buf);
    // Each output sample passes through buf: it is left holding the last one.
    if (data_n > 0) put_le16(buf, scaled_average(last_sum, scale));
}
