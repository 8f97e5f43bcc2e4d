// A check of an AVR header before libsndfile sees it: libsndfile multiplies
// the frame count by the bytes of a 16-bit sample in a signed 32-bit integer,
// which overflows for a count past 2^30 either way.
#pragma once

namespace romfix {

// Fails the clip on fd when its AVR header ("2BIT") declares signed 16-bit
// samples and a frame count whose bytes pass the signed 32-bit range; a file that is
// no AVR file passes. The descriptor is left at the file's start.
void check_avr_sizes(int fd);

}  // namespace romfix
