#include "clip_open.hpp"

#include <cerrno>

#ifdef _WIN32
#include <cctype>
#include <cstring>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "../text/romfix_messages.hpp"
#include "clip_failure.hpp"

namespace {

[[noreturn]] void refuse(int fd, const char* msg) {
    close_clip(fd);
    clip_fails(msg);
}

[[noreturn]] void refuse_open(int fd) {
    int err = errno;
    close_clip(fd);
    clip_fails(msg_fix_open, err);
}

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

}  // namespace

#ifdef _WIN32

// A device name is not opened at all. Pipes are devices here too (\\.\pipe\).
int open_clip(const std::string& name) {
    if (names_device(name.c_str())) clip_fails(msg_fix_device);
    int fd = _open(name.c_str(), _O_RDONLY | _O_BINARY);
    if (fd < 0) clip_fails(msg_fix_open, errno);
    HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    if (GetFileType(handle) != FILE_TYPE_DISK) refuse(fd, msg_fix_device);
    return fd;
}

void close_clip(int fd) { _close(fd); }

bool rewind_clip(int fd) { return _lseeki64(fd, 0, SEEK_SET) == 0; }

long long clip_size(int fd) {
    struct _stati64 st;
    return _fstati64(fd, &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

long read_clip(int fd, void* bytes, unsigned n) { return _read(fd, bytes, n); }

#else

// O_NONBLOCK: a FIFO opened for reading without it waits for a writer.
// O_NOCTTY: a terminal named in the list must not become romfix's own.
int open_clip(const std::string& name) {
    int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) clip_fails(msg_fix_open, errno);
    struct stat st;
    if (fstat(fd, &st) != 0) refuse_open(fd);
    if (S_ISFIFO(st.st_mode)) refuse(fd, msg_fix_fifo);
    // A folder goes on to libsndfile, whose read fails and says so.
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) refuse(fd, msg_fix_device);
    int flags = fcntl(fd, F_GETFL);
    if (flags == -1 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) refuse_open(fd);
    return fd;
}

void close_clip(int fd) { close(fd); }

bool rewind_clip(int fd) { return lseek(fd, 0, SEEK_SET) == 0; }

long long clip_size(int fd) {
    struct stat st;
    return fstat(fd, &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

long read_clip(int fd, void* bytes, unsigned n) { return static_cast<long>(read(fd, bytes, n)); }

#endif
