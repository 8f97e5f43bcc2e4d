#include "dither.hpp"

#include <cmath>

namespace romfix {

std::uint32_t Dither::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

double Dither::uniform() { return static_cast<double>(next() >> 8) / 16777216.0; }

std::int16_t Dither::reduce(double v) {
    double u = uniform();
    double tpdf = u + uniform() - 1.0;
    double q = std::floor(v + tpdf + 0.5);
    if (q > 32767.0) q = 32767.0;
    if (q < -32768.0) q = -32768.0;
    return static_cast<std::int16_t>(q);
}

}  // namespace romfix
