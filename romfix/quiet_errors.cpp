#include "quiet_errors.hpp"

#ifdef _WIN32
#include <cstdio>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace romfix {

#ifdef _WIN32

// A failed freopen closes stderr, which is as quiet.
void quiet_errors() { static_cast<void>(std::freopen("NUL", "w", stderr)); }

#else

// The descriptor itself, so that a library writing to it directly is quiet too.
void quiet_errors() {
    int fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (fd < 0 || fd == STDERR_FILENO) return;
    // Either way the copy on STDERR_FILENO, or the old one, is what counts.
    static_cast<void>(dup2(fd, STDERR_FILENO));
    close(fd);
}

#endif

}  // namespace romfix
