// A check of an AU header before libsndfile sees it: libsndfile adds the
// data's offset and its size in signed 32-bit integers, which overflows for
// a sum of 2 GiB or more.
#pragma once

namespace romfix {

// Fails the clip on fd when its AU header (".snd", big-endian, or "dns.",
// little-endian, as libsndfile takes both) puts the data past the file's end,
// or when the data's offset and size add up to 2 GiB or more; a size of
// 0xFFFFFFFF, the mark of a size not known (a write to a pipe), reads to
// the end of the file and is not added. A file that is no AU file passes. The
// descriptor is left at the file's start.
void check_au_sizes(int fd);

}  // namespace romfix
