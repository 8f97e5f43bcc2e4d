#include "file_hold.hpp"

#ifndef _WIN32

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <sys/file.h>
#endif

namespace platform {

#ifdef __EMSCRIPTEN__

bool held_copy(int, int& copy) {
    copy = -1;
    return true;
}

bool hold_free(int) { return false; }

#else

bool held_copy(int fd, int& copy) {
    copy = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    return copy >= 0;
}

bool hold_free(int fd) { return flock(fd, LOCK_EX | LOCK_NB) == 0; }

#endif

}  // namespace platform

#endif
