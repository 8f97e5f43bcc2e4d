// Whether an MPEG audio stream carries its own count of frames: a Xing or
// Info frame, as LAME and ffmpeg write first. Without one, libsndfile's count
// is mpg123's estimate from the stream's length, which an ordinary file
// misses by a few hundred frames either way.
#pragma once

namespace romfix {

// Whether the first MPEG audio frame of the file on fd, after any ID3v2 tag,
// is a Xing or Info frame that holds the frame count. The descriptor is left
// at the file's start.
bool mpeg_counts_frames(int fd);

}  // namespace romfix
