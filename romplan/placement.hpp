// Where a clip that passed its header lies in the image, what it adds to the
// totals, and what the level stretch will do to it.
#pragma once

namespace romplan {

// Prints the clip's address, samples and bytes at BITS and, when wav2rom
// converts it, moves plan_address past it; counts its bytes at every width.
void place_clip();

// Prints the first pass's level range, with a warning when the clip is empty,
// digital silence, a pause of nothing but rounding and dither (with the pointer
// to romfix), or so narrow that the stretch raises its noise by more than 24 dB.
void put_level();

}  // namespace romplan
