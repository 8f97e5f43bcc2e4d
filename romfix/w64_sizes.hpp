// A check of a W64 header before libsndfile sees it. libsndfile takes a
// chunk's 64-bit size as signed: it takes 24 from a fmt or data chunk's size
// and rounds a data chunk's up to 8 bytes, which overflows for a size near
// either end of that range (a top bit set, or ffmpeg's INT64_MAX for a data
// chunk written to a pipe).
#pragma once

namespace romfix {

// Fails the clip on fd when a chunk up to its data chunk declares more bytes
// than the file holds from the chunk's start, or when a chunk libsndfile reads
// after it as fmt or data declares a size its arithmetic overflows on; a file
// that is no W64 file passes. The descriptor is left at the file's start.
void check_w64_sizes(int fd);

}  // namespace romfix
