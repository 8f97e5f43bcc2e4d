/*
 * Opens files by passing each name through a temporary SystemPath, which lives until the end of
 * the full expression and so keeps c_str() valid during the call.
 */
#include "open_file.hpp"

#ifndef _WIN32
#include <fcntl.h>
#endif

#include "system_path.hpp"

namespace platform {

std::FILE* open_stream(const char* path, const char* mode) { return std::fopen(SystemPath(path).c_str(), mode); }

#ifndef _WIN32

int open_descriptor(const char* path, int flags, int mode) { return open(SystemPath(path).c_str(), flags, mode); }

int open_in(int dir_fd, const char* name, int flags, int mode) {
    return openat(dir_fd, SystemPath(name).c_str(), flags, mode);
}

#endif

}  // namespace platform
