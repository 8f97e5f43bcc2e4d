// Standard error, where romfix writes nothing itself, closed to what its
// decoders write there: libmpg123 prints a line for each bad frame of an MP3
// file, and romfix's console says what became of the clip.
#pragma once

namespace romfix {

// Points standard error at the null device. When that cannot be opened,
// standard error stays as it was: only a decoder's complaint could show there.
void quiet_errors();

}  // namespace romfix
