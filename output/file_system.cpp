#include "file_system.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#define _CRT_RAND_S  // rand_s: the system's random numbers, as msvcrt gives them
#include <fcntl.h>
#include <io.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "../safe_output/signal_end.hpp"

namespace {

// A name taken by another file is met by chance only: a few more tries are plenty.
constexpr int tmp_tries = 64;

bool copy_path(const char* path, char (&to)[out_path_max]) {
    if (std::strlen(path) >= out_path_max) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::strcpy(to, path);
    return true;
}

bool random_number(unsigned long long& n);
std::size_t folder_part(const char* path);
int create_tmp(const char* tmp);
void close_fd(int fd);
std::FILE* fdopen_binary(int fd);
bool take_permissions(int fd, int like);

// The temporary's path: the folder part of target, then a name of its own.
bool tmp_path(const char* target, char (&tmp)[out_path_max]) {
    unsigned long long n;
    if (!random_number(n)) return false;
    int size = std::snprintf(tmp, out_path_max, "%.*s.wav2rom-%016llx.tmp",
                             static_cast<int>(folder_part(target)), target, n);
    if (size >= 0 && static_cast<unsigned>(size) < out_path_max) return true;
    errno = ENAMETOOLONG;
    return false;
}

}  // namespace

std::FILE* open_stream(int fd) {
    std::FILE* fp = fdopen_binary(fd);
    if (fp) return fp;
    int err = errno;
    close_fd(fd);
    errno = err;
    return nullptr;
}

int create_beside(const char* target, int like, char (&tmp)[out_path_max]) {
    for (int tries = 0; tries < tmp_tries; ++tries) {
        if (!tmp_path(target, tmp)) return -1;
        int fd = create_tmp(tmp);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return -1;
        if (take_permissions(fd, like)) return fd;
        int err = errno;
        close_fd(fd);
        remove_file(tmp);
        errno = err;
        return -1;
    }
    return -1;
}

#ifdef _WIN32

namespace {

bool random_number(unsigned long long& n) {
    unsigned int high, low;
    if (rand_s(&high) != 0 || rand_s(&low) != 0) {
        errno = EINVAL;
        return false;
    }
    n = static_cast<unsigned long long>(high) << 32 | low;
    return true;
}

// Up to the last '/' or '\' (never a double-byte character's second byte), or
// after a bare drive "C:".
std::size_t folder_part(const char* path) {
    std::size_t n = std::strlen(path), part = n >= 2 && path[1] == ':' ? 2 : 0;
    for (std::size_t k = 0; k < n; ++k) {
        if (IsDBCSLeadByteEx(CP_ACP, static_cast<BYTE>(path[k])) && k + 1 < n) {
            ++k;
        } else if (path[k] == '/' || path[k] == '\\') {
            part = k + 1;
        }
    }
    return part;
}

int create_tmp(const char* tmp) {
    return _open(tmp, _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                 _S_IREAD | _S_IWRITE);
}

// Closing a file being given up: nothing is lost whatever it returns.
void close_fd(int fd) { _close(fd); }

std::FILE* fdopen_binary(int fd) { return _fdopen(fd, "wb"); }

// A file that may be written has no read-only attribute to copy.
bool take_permissions(int, int) { return true; }

// As msvcrt maps the system's error codes for its own calls.
int errno_of(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
        return EACCES;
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

int open_existing(const char* path) { return _open(path, _O_WRONLY | _O_BINARY | _O_NOINHERIT); }

int create_new(const char* path) {
    return _open(path, _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                 _S_IREAD | _S_IWRITE);
}

bool is_regular(int fd) {
    return GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(fd))) == FILE_TYPE_DISK;
}

bool truncate_file(int fd) { return _chsize(fd, 0) == 0; }

bool replaced_path(const char* path, char (&target)[out_path_max]) {
    return copy_path(path, target);
}

// msvcrt's rename refuses to replace an existing file.
bool replace_file(const char* from, const char* to) {
    if (MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING)) return true;
    errno = errno_of(GetLastError());
    return false;
}

bool remove_file(const char* path) { return _unlink(path) == 0; }

// Ctrl+C runs its handler on a thread of its own, where the open temporaries
// cannot be removed: Windows leaves them, as it leaves any file a killed run had open.
void on_ending_signals(void (*)()) {}

HeldSignals hold_signals() { return {}; }
void release_signals(const HeldSignals&) {}

#else

namespace {

bool random_number(unsigned long long& n) {
    return getrandom(&n, sizeof n, 0) == static_cast<ssize_t>(sizeof n);
}

std::size_t folder_part(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? static_cast<std::size_t>(slash - path + 1) : 0;
}

// Readable by no one else until it takes the permissions of the file it replaces.
int create_tmp(const char* tmp) {
    return open(tmp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

// Closing a file being given up: nothing is lost whatever it returns.
void close_fd(int fd) { close(fd); }

std::FILE* fdopen_binary(int fd) { return fdopen(fd, "wb"); }

bool take_permissions(int fd, int like) {
    struct stat st;
    return fstat(like, &st) == 0 && fchmod(fd, st.st_mode & 07777) == 0;
}

}  // namespace

int open_existing(const char* path) { return open(path, O_WRONLY | O_CLOEXEC); }

// 0666 less the umask, as fopen creates a file.
int create_new(const char* path) { return open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); }

bool is_regular(int fd) {
    struct stat st;
    return fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

bool truncate_file(int fd) { return ftruncate(fd, 0) == 0; }

bool replaced_path(const char* path, char (&target)[out_path_max]) {
    struct stat st;
    if (lstat(path, &st) != 0) return false;
    if (!S_ISLNK(st.st_mode)) return copy_path(path, target);
    char resolved[PATH_MAX];
    return realpath(path, resolved) && copy_path(resolved, target);
}

bool replace_file(const char* from, const char* to) { return std::rename(from, to) == 0; }

bool remove_file(const char* path) { return unlink(path) == 0; }

namespace {

// Every signal whose default action ends the run and that a program may catch.
constexpr int ending_signals[] = {SIGINT,  SIGTERM,   SIGHUP,  SIGPIPE, SIGQUIT, SIGUSR1,
                                  SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ};

void (*signal_cleanup)();  // set once, before the first file is made

sigset_t ending_set() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : ending_signals) sigaddset(&set, sig);
    return set;
}

// The files go, then the signal ends the run.
extern "C" void clean_and_end(int sig) {
    signal_cleanup();
    safe_output::end_by_signal(sig);
}

// sigaction fails only for a signal it does not know, and each of these is
// known: a refusal would leave that signal as it always was.
void catch_signal(int sig) {
    struct sigaction action = {};
    if (sigaction(sig, nullptr, &action) != 0 || action.sa_handler == SIG_IGN) return;
    action = {};
    action.sa_handler = clean_and_end;
    action.sa_mask = ending_set();  // one cleanup at a time
    if (sigaction(sig, &action, nullptr) != 0) return;
}

}  // namespace

void on_ending_signals(void (*cleanup)()) {
    signal_cleanup = cleanup;
    for (int sig : ending_signals) catch_signal(sig);
}

HeldSignals hold_signals() {
    HeldSignals held;
    sigset_t set = ending_set();
    held.held = sigprocmask(SIG_BLOCK, &set, &held.before) == 0;
    return held;
}

// Restoring a mask the system gave cannot fail; errno is left as it was.
void release_signals(const HeldSignals& held) {
    int err = errno;
    if (held.held) sigprocmask(SIG_SETMASK, &held.before, nullptr);
    errno = err;
}

#endif
