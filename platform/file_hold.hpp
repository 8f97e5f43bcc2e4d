// A file's flock hold, by which wav2rom's runs tell a live run's temporary
// from a dead one's (output/file_system.cpp, output/dead_temporaries.cpp).
#pragma once

namespace platform {

#ifndef _WIN32

// A copy of fd in copy (close-on-exec), which keeps fd's hold once its stream
// closes; false with errno where none can be made. On wasm none is made, and
// none is needed: emscripten's flock holds nothing, and its dup opens the path
// again with the first open's flags (O_CREAT|O_EXCL fails there, O_TRUNC would
// empty the file). There copy is -1 and it succeeds.
bool held_copy(int fd, int& copy);

// Whether the file's hold is free, taken by fd if so (flock LOCK_EX|LOCK_NB).
// On wasm emscripten's flock pretends to succeed and holds nothing, so there
// the hold is free unless another descriptor of this run has the very file
// open: this run's own temporaries stay, another live run's do not.
bool hold_free(int fd);

#endif

}  // namespace platform
