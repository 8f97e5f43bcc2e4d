#include "total_time.hpp"

#include "../image/duration.hpp"
#include "state.hpp"

namespace rom2wav {

void add_clip_time() { rate_samples[clip_rate - rules::min_cnv_rate] += clip_samples; }

// Whole milliseconds per rate are exact; what is left at each rate is a fraction
// of one, added in long double: exact for the one rate a wav2rom script has, and
// far finer than the half millisecond of the rounding when a script mixes rates.
// The layout check keeps every sum far below 2^64 / 1000: the clips share the image.
std::uint64_t total_ms() {
    std::uint64_t whole = 0;
    long double parts = 0;
    for (std::uint32_t rate = rules::min_cnv_rate; rate <= rules::max_cnv_rate; ++rate) {
        rules::Duration d = rules::exact_duration(rate_samples[rate - rules::min_cnv_rate], rate);
        whole += d.ms;
        parts += static_cast<long double>(d.rest) / rate;
    }
    return whole + static_cast<std::uint64_t>(parts + 0.5L);
}

}  // namespace rom2wav
