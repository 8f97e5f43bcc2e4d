#include "pack.hpp"

#include <cstdint>

#include "../image/pair.hpp"
#include "../state/state.hpp"
#include "../wav/wav_reader.hpp"
#include "level.hpp"

namespace {

// A clip of this many groups or more is scaled through a table of every
// step's stretch: filling it costs no more than one table entry a group, and
// each group then takes one multiplication instead of two.
constexpr std::uint32_t table_groups = 0x10000;
std::uint16_t stretch_table[0x10000];

struct Direct {
    Scale scale;
    std::uint16_t operator()(std::uint32_t sum) const { return scaled_average(sum, scale); }
};

struct Table {
    Scale scale;
    const std::uint16_t* stretch;
    std::uint16_t operator()(std::uint32_t sum) const { return stretch[level_step(sum, scale)]; }
};

Table fill_table(const Scale& scale) {
    for (std::uint32_t step = 0; step < 0x10000; ++step) {
        stretch_table[step] = stretched(static_cast<std::uint16_t>(step), scale);
    }
    return {scale, stretch_table};
}

// One loop per width. Each stores through its own pointer and takes the scaler
// by value, so that no byte store (which may alias anything) forces a reload.
template <typename Scaler>
std::uint8_t* pack16(const std::uint32_t* sums, std::uint32_t n, Scaler scaler, std::uint8_t* out) {
    for (std::uint32_t g = 0; g < n; ++g, out += 2) {
        std::uint16_t v = scaler(sums[g]);
        out[0] = static_cast<std::uint8_t>(v);
        out[1] = static_cast<std::uint8_t>(v >> 8);
    }
    return out;
}

template <typename Scaler>
std::uint8_t* pack8(const std::uint32_t* sums, std::uint32_t n, Scaler scaler, std::uint8_t* out) {
    for (std::uint32_t g = 0; g < n; ++g) *out++ = static_cast<std::uint8_t>(scaler(sums[g]) >> 8);
    return out;
}

// A 12-bit pair can span two batches: the even sample waits here for the odd one.
struct Pair {
    bool odd;            // the next sample is the second of its pair
    std::uint16_t even;  // the even sample
};

template <typename Scaler>
std::uint8_t* pack12(const std::uint32_t* sums, std::uint32_t n, Scaler scaler, Pair& pair,
                     std::uint8_t* out) {
    Pair p = pair;
    for (std::uint32_t g = 0; g < n; ++g) {
        std::uint16_t v = scaler(sums[g]);
        if (!p.odd) {
            p.even = v;
        } else {
            pack_pair(p.even, v, out);
            out += pair_bytes;
        }
        p.odd = !p.odd;
    }
    pair = p;
    return out;
}

template <typename Scaler>
void pack_clip(Scaler scaler) {
    std::uint8_t* out = hex_buf + hex_ad;
    Pair pair{false, 0};
    for_each_batch(data_n, [&](const std::uint32_t* sums, std::uint32_t n) {
        if (cnv_bits == 16) {
            out = pack16(sums, n, scaler, out);
        } else if (cnv_bits == 8) {
            out = pack8(sums, n, scaler, out);
        } else {
            out = pack12(sums, n, scaler, pair, out);
        }
    });
    hex_ad = static_cast<std::uint32_t>(out - hex_buf);
}

}  // namespace

void make_hex() {
    const Scale scale = make_scale(matome, min, max);
    if (data_n < table_groups) {
        pack_clip(Direct{scale});
    } else {
        pack_clip(fill_table(scale));
    }
}
