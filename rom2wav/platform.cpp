#include "platform.hpp"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cp932.hpp"
#endif

namespace {

constexpr unsigned name_max = 255;  // bytes of one name, on both platforms' file systems

unsigned room_after(unsigned used, unsigned path_max) {
    if (used >= path_max) return 0;
    return path_max - used < name_max ? path_max - used : name_max;
}

}  // namespace

#ifdef _WIN32

namespace {

// A stream that cannot be made leaves no file behind; the caller reports its errno.
std::FILE* stream_on(int fd, const char* path) {
    std::FILE* fp = _fdopen(fd, "wb");
    if (!fp) {
        int err = errno;
        _close(fd);
        _unlink(path);
        errno = err;
    }
    return fp;
}

// As msvcrt maps the system's error codes for its own calls.
int errno_of(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_FILENAME_EXCED_RANGE:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
    case ERROR_CURRENT_DIRECTORY:
        return EACCES;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    default:
        return EINVAL;
    }
}

}  // namespace

// msvcrt's fopen has no exclusive mode; _O_EXCL opens with CREATE_NEW.
std::FILE* create_new_file(const char* path) {
    int fd = _open(path, _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                   _S_IREAD | _S_IWRITE);
    return fd < 0 ? nullptr : stream_on(fd, path);
}

// msvcrt's rename refuses to replace an existing file.
bool replace_file(const char* from, const char* to) {
    if (MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING)) return true;
    errno = errno_of(GetLastError());
    return false;
}

bool is_folder(const char* path) {
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool ends_in_separator(const char* path) {
    auto n = static_cast<unsigned>(std::strlen(path));
    if (n == 2 && path[1] == ':') return true;  // "C:" names the drive's current folder
    bool separator = false;
    for (unsigned k = 0; k < n;) {
        NameChar c = name_char(path + k, n - k);
        separator = c.bytes == 1 && (path[k] == '/' || path[k] == '\\');
        k += c.bytes;
    }
    return separator;
}

// The ANSI calls take at most MAX_PATH characters with the ending NUL, counted in
// the full path: the current folder, then a relative one.
unsigned name_room(const char* prefix) {
    constexpr unsigned path_max = MAX_PATH - 1;
    char probe[MAX_PATH * 4];
    char full[MAX_PATH * 4];
    if (std::strlen(prefix) + 2 > sizeof probe) return 0;
    std::strcpy(probe, prefix);
    std::strcat(probe, "x");  // a name after the prefix, so that "C:" counts as joined
    DWORD n = GetFullPathNameA(probe, sizeof full, full, nullptr);
    if (n == 0 || n >= sizeof full) return 0;
    int units = MultiByteToWideChar(CP_ACP, 0, full, static_cast<int>(n), nullptr, 0);
    if (units <= 0) return 0;
    return room_after(static_cast<unsigned>(units) - 1, path_max);
}

NameChar name_char(const char* p, unsigned left) {
    unsigned bytes = left >= 2 && IsDBCSLeadByteEx(CP_ACP, static_cast<BYTE>(p[0])) ? 2 : 1;
    wchar_t wide[2];
    bool readable = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, p, static_cast<int>(bytes),
                                        wide, 2) > 0;
    return {bytes, 1, readable};
}

#else

namespace {

// A stream that cannot be made leaves no file behind; the caller reports its errno.
std::FILE* stream_on(int fd, const char* path) {
    std::FILE* fp = fdopen(fd, "wb");
    if (!fp) {
        int err = errno;
        close(fd);
        unlink(path);
        errno = err;
    }
    return fp;
}

}  // namespace

// O_EXCL with O_CREAT never follows a link and fails on anything standing there.
std::FILE* create_new_file(const char* path) {
    int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    return fd < 0 ? nullptr : stream_on(fd, path);
}

// rename() replaces the name itself: a link is replaced, never written through.
bool replace_file(const char* from, const char* to) { return std::rename(from, to) == 0; }

bool is_folder(const char* path) {
    struct stat st;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

bool ends_in_separator(const char* path) {
    std::size_t n = std::strlen(path);
    return n > 0 && path[n - 1] == '/';
}

unsigned name_room(const char* prefix) {
    constexpr unsigned path_max = 4095;  // PATH_MAX less its NUL
    return room_after(static_cast<unsigned>(std::strlen(prefix)), path_max);
}

NameChar name_char(const char* p, unsigned left) {
    unsigned bytes = cp932_char_bytes(p, left);
    return {bytes, bytes, true};
}

#endif
