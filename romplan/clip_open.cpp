#include "clip_open.hpp"

#include <cerrno>
#include <cstdio>

#ifdef _WIN32
#include <cctype>
#include <cstring>

#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "../text/messages.hpp"
#include "../text/report.hpp"
#include "state.hpp"

namespace {

#ifdef _WIN32
int close_descriptor(int fd) { return _close(fd); }
#else
int close_descriptor(int fd) { return close(fd); }
#endif

// The open failed half way: the converter's fopen() message with the error
// that stopped it. A failed close of the descriptor would add nothing to it.
[[noreturn]] void refuse_open(int fd) {
    int err = errno;
    close_descriptor(fd);
    errno = err;
    fail_errno(msg_wav_fopen, clip_fname);
}

// A FIFO or a device: closed without a byte read.
std::FILE* leave_unread(int fd, FileKind what) {
    kind = what;
    if (close_descriptor(fd) != 0) fail_errno(msg_wav_close, clip_fname);
    return nullptr;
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
std::FILE* open_clip() {
    if (names_device(clip_fname)) {
        kind = FileKind::device;
        return nullptr;
    }
    int fd = _open(clip_fname, _O_RDONLY | _O_BINARY);
    if (fd < 0) fail_errno(msg_wav_fopen, clip_fname);
    HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    if (GetFileType(handle) != FILE_TYPE_DISK) return leave_unread(fd, FileKind::device);
    std::FILE* fp = _fdopen(fd, "rb");
    if (!fp) refuse_open(fd);
    return fp;
}

#else

// O_NONBLOCK: a FIFO opened for reading without it waits for a writer.
// O_NOCTTY: a terminal named in the list must not become romplan's own.
std::FILE* open_clip() {
    int fd = open(clip_fname, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) fail_errno(msg_wav_fopen, clip_fname);
    struct stat st;
    if (fstat(fd, &st) != 0) refuse_open(fd);
    if (S_ISFIFO(st.st_mode)) return leave_unread(fd, FileKind::fifo);
    // A folder goes on as in wav2rom, whose fopen() opens it and whose read then fails.
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) return leave_unread(fd, FileKind::device);
    int flags = fcntl(fd, F_GETFL);
    if (flags == -1 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) refuse_open(fd);
    std::FILE* fp = fdopen(fd, "rb");
    if (!fp) refuse_open(fd);
    return fp;
}

#endif
