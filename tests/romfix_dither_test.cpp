// romfix's dither, called directly: its draws made in lanes and its floor
// by truncation must give, sample for sample, what one generator drawing
// twice a sample and the plain formula give, across blocks and whatever the
// pieces it is asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "../romfix/dither.hpp"

namespace {

using romfix::Dither;

// One xorshift32 from the seed every clip starts from, and the formula.
class PlainDither {
public:
    // The next sample's dither, u1 + u2 - 1.
    double tpdf() {
        double u = uniform();
        return u + uniform() - 1.0;
    }

    std::int16_t reduce(double v) {
        double q = std::floor(v + tpdf() + 0.5);
        if (q > 32767.0) q = 32767.0;
        if (q < -32768.0) q = -32768.0;
        return static_cast<std::int16_t>(q);
    }

private:
    double uniform() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_ >> 8) / 16777216.0;
    }
    std::uint32_t state_ = 0x2545F491u;
};

// Values over the whole range and past it, on and between the half steps
// where rounding turns, both signs, at the scale a clip's peak takes.
std::vector<float> samples(std::size_t n) {
    std::vector<float> all(n);
    for (std::size_t k = 0; k < n; ++k) {
        double step = static_cast<double>(k % 4099) / 4099.0;
        double v = -1.01 + 2.02 * step;
        if (k % 5 == 0) v = std::round(v * 32768.0 * 4) / (32768.0 * 4);  // quarter steps exactly
        all[k] = static_cast<float>(v);
    }
    all[0] = 0.0f;
    all[1] = 1.0f;
    all[2] = -1.0f;
    all[3] = 2.0f;    // past the top: clamped
    all[4] = -2.0f;   // past the bottom
    return all;
}

struct Pieces {
    const char* name;
    std::size_t piece;  // the samples of one call
    double scale;
};

class RomfixDitherLanes : public testing::TestWithParam<Pieces> {};

TEST_P(RomfixDitherLanes, GiveThePlainFormulasSamples) {
    const Pieces& p = GetParam();
    // Past three blocks, so that every lane and every refill is crossed.
    std::vector<float> in = samples(3 * Dither::block + 1000);
    std::vector<std::int16_t> out(in.size());
    Dither dither;
    for (std::size_t at = 0; at < in.size(); at += p.piece) {
        std::size_t n = std::min(p.piece, in.size() - at);
        dither.reduce(in.data() + at, p.scale, n, out.data() + at);
    }
    PlainDither plain;
    for (std::size_t k = 0; k < in.size(); ++k) {
        ASSERT_EQ(out[k], plain.reduce(in[k] * p.scale)) << p.name << ", sample " << k << " of " << in[k];
    }
}

// Each sample where the plain dither puts it exactly on a whole step after
// the half is added, or the least step below: a dither off by that least
// step anywhere, or a rounding that turns on the other side, moves it. The
// samples stay within one step of zero, where a float holds them exactly.
TEST(RomfixDitherEdges, EverySampleOnTheRoundingEdgeFallsAsThePlainFormulaSays) {
    constexpr double least = 1.0 / 16777216.0;
    PlainDither edges;
    std::vector<float> in(3 * Dither::block + 1000);
    for (std::size_t k = 0; k < in.size(); ++k) {
        double tpdf = edges.tpdf();
        double whole = tpdf < 0 ? 0.0 : 1.0;
        double v = whole - 0.5 - tpdf - (k % 2 ? least : 0.0);
        in[k] = static_cast<float>(v / 32768.0);
        ASSERT_EQ(static_cast<double>(in[k]) * 32768.0, v) << "sample " << k << " is not held exactly";
    }
    std::vector<std::int16_t> out(in.size());
    Dither dither;
    dither.reduce(in.data(), 32768.0, in.size(), out.data());
    PlainDither plain;
    for (std::size_t k = 0; k < in.size(); ++k) {
        ASSERT_EQ(out[k], plain.reduce(in[k] * 32768.0)) << "sample " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Pieces, RomfixDitherLanes,
                         testing::Values(Pieces{"one sample a call", 1, 32768.0},
                                         Pieces{"odd pieces", 777, 32766.0},
                                         Pieces{"a block a call", Dither::block, 32768.0},
                                         Pieces{"new_wav's blocks", 8192, 32766.0 / 0.75},
                                         Pieces{"all at once, small scale", 1000000, 3.0}),
                         [](const testing::TestParamInfo<Pieces>& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

}  // namespace
