// A check of a MAT5 header before libsndfile sees it: libsndfile takes the
// samples' matrix's row count, a signed 32-bit integer, for the channels,
// and multiplies it by the sample's bytes (up to 8) in int before it checks
// the count, which overflows for a negative one or one past 2^28.
#pragma once

namespace romfix {

// Fails the clip on fd when its MAT5 header, walked as libsndfile walks it
// (the sample rate's matrix, then the samples'; or the first matrix alone
// where it is not 1 x 1), gives a row count that overflows so; a file that
// is no MAT5 file, or whose header libsndfile refuses anyway, passes. The
// descriptor is left at the file's start.
void check_mat5_sizes(int fd);

}  // namespace romfix
