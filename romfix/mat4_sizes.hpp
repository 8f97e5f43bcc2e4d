// A check of a MAT4 header before libsndfile sees it: libsndfile takes the
// samples' matrix's row count, a signed 32-bit integer it refuses only when 0
// or past its channel limit, for the channels, and multiplies a negative one
// by the sample's bytes in int, which overflows.
#pragma once

namespace romfix {

// Fails the clip on fd when its MAT4 header (the sample rate's 1 x 1 matrix of
// doubles, big- or little-endian, then the samples' matrix) gives the samples'
// matrix a negative row count; a file that is no MAT4 file passes. The
// descriptor is left at the file's start.
void check_mat4_sizes(int fd);

}  // namespace romfix
