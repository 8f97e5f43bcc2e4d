#include "clip.hpp"

#include "../image/widths.hpp"
#include "state.hpp"

namespace rom2wav {

std::uint16_t clip_sample(std::uint32_t i) {
    // check_clip() has kept every offset below inside the image.
    return rules::width_of(image_bits).unpack(image_buf + clip_at, i);
}

// Every stored sample's dropped low bits are zero, so the span reaches the
// width's full scale at most.
unsigned level_percent(std::uint16_t low, std::uint16_t high) {
    unsigned full = rules::width_of(image_bits).full;
    return ((high - low) * 100u + full / 2) / full;
}

bool below_full_scale(std::uint16_t low, std::uint16_t high) { return level_percent(low, high) < 100; }

}  // namespace rom2wav
