#include "listed_file.hpp"

#include <cerrno>

#ifdef _WIN32
#include <cctype>
#include <cstring>
#include <initializer_list>

#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "../platform/open_file.hpp"

namespace rules {

namespace {

#ifdef _WIN32

// Windows opens these names as devices in any folder, in any case, with any
// extension and with spaces before it.
bool names_device(const char* path) {
    const char* name = path;
    for (const char* p = path; *p; ++p) {
        if (*p == '\\' || *p == '/' || *p == ':') name = p + 1;
    }
    std::size_t len = std::strcspn(name, ".:");
    while (len > 0 && name[len - 1] == ' ') --len;
    if (len < 3 || len > 4) return false;
    char base[5] = {};
    for (std::size_t i = 0; i < len; ++i) {
        base[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
    }
    if (len == 3) {
        for (const char* device : {"CON", "NUL", "AUX", "PRN"}) {
            if (std::strcmp(base, device) == 0) return true;
        }
        return false;
    }
    bool port = std::strncmp(base, "COM", 3) == 0 || std::strncmp(base, "LPT", 3) == 0;
    return port && base[3] >= '1' && base[3] <= '9';
}

#endif

// The handle could not be told: closed, with the error that stopped it.
ListedOpen not_told(int fd) {
    int err = errno;
#ifdef _WIN32
    _close(fd);
#else
    close(fd);
#endif
    return {-1, ListedKind::not_opened, err};
}

}  // namespace

#ifdef _WIN32

// Pipes are devices here too (\\.\pipe\).
ListedOpen open_listed(const char* name) {
    if (names_device(name)) return {-1, ListedKind::device, 0};
    int fd = _open(name, _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd < 0) return {-1, ListedKind::not_opened, errno};
    HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    if (handle == INVALID_HANDLE_VALUE) return not_told(fd);
    if (GetFileType(handle) != FILE_TYPE_DISK) return {fd, ListedKind::device, 0};
    return {fd, ListedKind::file, 0};
}

#else

// O_NONBLOCK: a FIFO opened for reading without it waits for a writer.
// O_NOCTTY: a terminal named in the list must not become the tool's own.
ListedOpen open_listed(const char* name) {
    int fd = platform::open_descriptor(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {-1, ListedKind::not_opened, errno};
    struct stat st;
    if (fstat(fd, &st) != 0) return not_told(fd);
    if (S_ISFIFO(st.st_mode)) return {fd, ListedKind::fifo, 0};
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) return {fd, ListedKind::device, 0};
    int flags = fcntl(fd, F_GETFL);
    if (flags == -1 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) return not_told(fd);
    return {fd, ListedKind::file, 0};
}

#endif

}  // namespace rules
