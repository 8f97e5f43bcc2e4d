// The one way the tools open a file of the user's, by name, so that the wasm
// build hands the system the path's byte-preserving encoding (system_path.hpp).
#pragma once
#include <cstdio>

namespace platform {

// std::fopen.
std::FILE* open_stream(const char* path, const char* mode);

#ifndef _WIN32

// open(); mode only where flags create the file.
int open_descriptor(const char* path, int flags, int mode = 0);

// openat(): on wasm resolved by path, the folder's path before name.
int open_in(int dir_fd, const char* name, int flags, int mode = 0);

#endif

}  // namespace platform
