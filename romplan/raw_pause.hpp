// Whether romfix writes the clip as digital silence: romfix judges a pause on
// the source's raw samples, every one of every channel, not on the
// converter's group averages, which can pass where a sample does not (a step
// too loud, averaged away) and hide a sample no pause holds.
#pragma once
#include <cstdio>

namespace romplan {

// For the clip on fp whose first pass the converter ran (verdict): whether
// every sample of its data chunk's whole frames lies within two steps of
// silence at its bits, not all of them silence itself (rules::quiet_samples).
// Stops at the first sample past that; a read that fails tells no pause.
bool holds_a_pause(std::FILE* fp);

}  // namespace romplan
