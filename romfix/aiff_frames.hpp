// The frame count an AIFF or AIFF-C file declares in its COMM chunk, which
// libsndfile replaces, without a word, by what its SSND chunk holds.
#pragma once

namespace romfix {

// The COMM chunk's count of sample frames of the file on fd; -1 when the file
// is no AIFF file, no COMM chunk is found, or its SSND chunk bears the size of
// a streamed write. The descriptor is left at the file's start.
long long aiff_frames(int fd);

}  // namespace romfix
