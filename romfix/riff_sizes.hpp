// Two checks of a RIFF header before libsndfile sees it. One keeps libsndfile
// in bounded time: it takes a RIFF chunk that declares 2 GiB or more ahead of
// the samples as a step backwards, and walks such a header for ever (a file
// the fuzzer made of 108 bytes did so). The other finds a data chunk cut
// short, of which libsndfile reads what is there without a word.
#pragma once

namespace romfix {

// Fails the clip on fd when a chunk before its data chunk declares 2 GiB or
// more, or when the data chunk declares more bytes than the file holds (a
// size of a writer that streamed aside); a file that is no RIFF file passes.
// The descriptor is left at the file's start.
void check_riff_sizes(int fd);

}  // namespace romfix
