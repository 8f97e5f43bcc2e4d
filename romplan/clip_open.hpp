// romplan's one opening of a listed file: it never waits on the file, and it
// reads only what is a file.
#pragma once
#include <cstdio>

namespace romplan {

// Opens clip_fname once for reading without waiting (a FIFO opens at once, with a
// writer or without) and looks at the handle, not the name. A regular file or
// a folder comes back as a stream, in the mode and with the error number of
// wav2rom's own fopen(). A FIFO or a device is closed unread: kind says which,
// and nullptr comes back. A name that does not open is refused with the
// converter's fopen() message.
std::FILE* open_clip();

}  // namespace romplan
