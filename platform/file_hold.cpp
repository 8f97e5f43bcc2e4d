/*
 * Duplicates a descriptor and tests a file's hold, with fcntl and flock on native POSIX systems
 * and by comparing open descriptors under emscripten.
 */
#include "file_hold.hpp"

#ifndef _WIN32

#ifdef __EMSCRIPTEN__
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#endif

namespace platform {

#ifdef __EMSCRIPTEN__

bool held_copy(int, int& copy) {
    copy = -1;
    return true;
}

namespace {

constexpr int open_max = 4096;  // emscripten's FS.MAX_OPEN_FDS

}  // namespace

bool hold_free(int fd) {
    struct stat mine;
    if (fstat(fd, &mine) != 0) return false;
    for (int other = 0; other < open_max; ++other) {
        struct stat st;
        // Device and inode together identify a file, whatever path opened it; fd is skipped
        // because it would match itself.
        if (other != fd && fstat(other, &st) == 0 && st.st_dev == mine.st_dev && st.st_ino == mine.st_ino) {
            return false;
        }
    }
    return true;
}

#else

bool held_copy(int fd, int& copy) {
    copy = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    return copy >= 0;
}

// LOCK_NB makes a held file give false at once instead of waiting for its holder.
bool hold_free(int fd) { return flock(fd, LOCK_EX | LOCK_NB) == 0; }

#endif

}  // namespace platform

#endif
