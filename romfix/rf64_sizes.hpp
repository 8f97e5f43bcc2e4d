// A check of an RF64 header before libsndfile sees it: libsndfile adds 8 to
// the ds64 chunk's 64-bit RIFF size and the data's offset to its 64-bit data
// size in signed arithmetic, which overflows for a size near the top of that
// range.
#pragma once

namespace romfix {

// Fails the clip on fd when the ds64 chunk where RF64 puts it, right after
// "WAVE", declares a RIFF or data size on which that arithmetic overflows; a
// file that is no RF64 file, or has no ds64 chunk there, passes. The
// descriptor is left at the file's start.
void check_rf64_sizes(int fd);

}  // namespace romfix
