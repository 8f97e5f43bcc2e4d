// A pause: a clip whose every sample lies within two steps of silence at its
// own resolution holds rounding and dither, no signal. romfix writes such a
// clip as digital silence, and romplan warns of it, both by this rule on the
// raw samples of the source.
#pragma once
#include <cstdint>
#include <cstdlib>

namespace rules {

constexpr int pause_steps = 2;

// Whether the whole samples in bytes (8 bits offset binary around 128, 16 bits
// signed little-endian) all lie within pause_steps of silence; sets heard on
// one that is not silence itself.
inline bool quiet_samples(const std::uint8_t* bytes, unsigned n, unsigned sample_bytes, bool& heard) {
    for (unsigned k = 0; k + sample_bytes <= n; k += sample_bytes) {
        int v = sample_bytes == 1 ? bytes[k] - 128 : static_cast<std::int16_t>(bytes[k] | bytes[k + 1] << 8);
        if (std::abs(v) > pause_steps) return false;
        heard = heard || v != 0;
    }
    return true;
}

}  // namespace rules
