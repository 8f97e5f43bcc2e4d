// A pause is a pause: a clip whose every sample lies within two steps of its
// source's own resolution holds rounding and dither, no signal. Written as
// digital silence, it stays silent; kept, wav2rom's level stretch makes that
// dither full-scale noise.
#pragma once
#include "converter_door.hpp"

namespace romfix {

// Whether samples of this largest magnitude, in steps of step (full scale 1),
// are only rounding and dither; digital silence (0) is silence already.
bool is_pause(double peak, double step);

// Whether the data chunk of a clip wav2rom takes as it is, on fd, holds only
// samples within two steps of zero (8 bits: of 128), not all of them zero:
// digital silence is copied as it is. Stops at the first sample past two
// steps; the descriptor is left anywhere, and a failed read fails the clip.
bool holds_a_pause(int fd, const TakenAsIs& as_is);

}  // namespace romfix
