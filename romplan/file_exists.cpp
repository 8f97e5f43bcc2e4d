#include "file_exists.hpp"

#include <sys/stat.h>

namespace romplan {

#ifdef _WIN32

bool file_exists(const char* path) {
    struct _stat st;
    return _stat(path, &st) == 0;
}

#else

bool file_exists(const char* path) {
    struct stat st;
    return lstat(path, &st) == 0;
}

#endif

}  // namespace romplan
