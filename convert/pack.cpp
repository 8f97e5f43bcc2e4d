#include "pack.hpp"

#include <cstdint>
#include <utility>

#include "../image/widths.hpp"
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

// One loop per row of the width table, its pack known at compile time. Each
// stores through its own pointer and takes the scaler by value, so that no byte
// store (which may alias anything) forces a reload.
template <unsigned row, typename Scaler>
std::uint8_t* pack_singles(const std::uint32_t* sums, std::uint32_t n, Scaler scaler, std::uint8_t* out) {
    constexpr const rules::ImageWidth& w = rules::image_widths[row];
    for (std::uint32_t g = 0; g < n; ++g, out += w.bytes) {
        const std::uint16_t v = scaler(sums[g]);
        w.pack(&v, out);
    }
    return out;
}

// A pair can span two batches: the even sample waits here for the odd one.
struct Pair {
    bool odd;            // the next sample is the second of its pair
    std::uint16_t even;  // the even sample
};

template <unsigned row, typename Scaler>
std::uint8_t* pack_pairs(const std::uint32_t* sums, std::uint32_t n, Scaler scaler, Pair& pair,
                         std::uint8_t* out) {
    constexpr const rules::ImageWidth& w = rules::image_widths[row];
    Pair p = pair;
    for (std::uint32_t g = 0; g < n; ++g) {
        const std::uint16_t v = scaler(sums[g]);
        if (!p.odd) {
            p.even = v;
        } else {
            const std::uint16_t unit[2] = {p.even, v};
            w.pack(unit, out);
            out += w.bytes;
        }
        p.odd = !p.odd;
    }
    pair = p;
    return out;
}

template <unsigned row, typename Scaler>
void pack_clip_at(Scaler scaler) {
    std::uint8_t* out = hex_buf + hex_ad;
    Pair pair{false, 0};
    for_each_batch(data_n, [&](const std::uint32_t* sums, std::uint32_t n) {
        if constexpr (rules::image_widths[row].samples == 1) {
            out = pack_singles<row>(sums, n, scaler, out);
        } else {
            out = pack_pairs<row>(sums, n, scaler, pair, out);
        }
    });
    hex_ad = static_cast<std::uint32_t>(out - hex_buf);
}

// The row of cnv_bits, found among the table's rows, each its own loop.
template <typename Scaler, unsigned... rows>
void pack_clip(Scaler scaler, std::integer_sequence<unsigned, rows...>) {
    static_cast<void>(((rules::image_widths[rows].bits == cnv_bits && (pack_clip_at<rows>(scaler), true)) || ...));
}

template <typename Scaler>
void pack_clip(Scaler scaler) {
    pack_clip(scaler, std::make_integer_sequence<unsigned, rules::image_width_count>{});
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
