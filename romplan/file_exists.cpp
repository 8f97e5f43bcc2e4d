/*
 * Asks the system once for the path's metadata; a failure for whatever reason, denied access
 * included, reads as absent.
 */
#include "file_exists.hpp"

#include <sys/stat.h>

#include "../platform/system_path.hpp"

namespace romplan {

#ifdef _WIN32

bool file_exists(const char* path) {
    struct _stat st;
    return _stat(path, &st) == 0;
}

#else

bool file_exists(const char* path) {
    struct stat st;
    return lstat(platform::SystemPath(path).c_str(), &st) == 0;
}

#endif

}  // namespace romplan
