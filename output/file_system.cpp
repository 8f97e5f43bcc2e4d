#include "file_system.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#define _CRT_RAND_S  // rand_s: the system's random numbers, as msvcrt gives them
#include <cwchar>
#include <fcntl.h>
#include <io.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <windows.h>

#include "../safe_output/windows_errno.hpp"
#else
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include "../platform/file_hold.hpp"
#include "../platform/open_file.hpp"
#include "../platform/system_path.hpp"
#include "../safe_output/signal_end.hpp"
#endif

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
int create_tmp(const char* tmp);
void close_fd(int fd);
std::FILE* fdopen_binary(int fd);
bool take_permissions(int fd, int like);
bool hold_tmp(int fd, std::intptr_t& hold);

// The temporary's path: the folder part of target, then a name of its own.
bool tmp_path(const char* target, char (&tmp)[out_path_max]) {
    unsigned long long n;
    if (!random_number(n)) return false;
    int size = std::snprintf(tmp, out_path_max, "%.*s%s%0*llx%s",
                             static_cast<int>(folder_part(target)), target, tmp_prefix,
                             static_cast<int>(tmp_digits), n, tmp_suffix);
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

int create_beside(const char* target, int like, char (&tmp)[out_path_max], std::intptr_t& hold) {
    for (int tries = 0; tries < tmp_tries; ++tries) {
        if (!tmp_path(target, tmp)) return -1;
        int fd = create_tmp(tmp);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return -1;
        hold = -1;
        if (hold_tmp(fd, hold) && take_permissions(fd, like)) return fd;
        int err = errno;
        close_fd(fd);
        remove_file(tmp);
        if (hold != -1) release_tmp(hold);
        hold = -1;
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

// The stream's descriptor on a handle made new; -1 with errno set, the handle closed.
int fd_of(HANDLE h) {
    int fd = _open_osfhandle(reinterpret_cast<std::intptr_t>(h), _O_WRONLY | _O_BINARY);
    if (fd < 0) CloseHandle(h);
    return fd;
}

HANDLE handle_of(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

// Read-only until it is held, so that the next run, which opens a temporary
// for writing to take it, never takes one between its making and its lock
// (dead_temporaries.hpp). Deleting is let in, so that it can be renamed or
// removed while its hold stands, and by the console handler while it is open:
// msvcrt's _open has no such sharing.
int create_tmp(const char* tmp) {
    HANDLE h = CreateFileA(tmp, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                           CREATE_NEW, FILE_ATTRIBUTE_READONLY, nullptr);
    if (h != INVALID_HANDLE_VALUE) return fd_of(h);
    errno = safe_output::errno_of_windows(GetLastError());
    return -1;
}

// The lock is the opened file's: a second handle keeps it once the stream
// closes. A file system that has no locks refuses the next run's lock too, and
// that run leaves the temporary be: this one goes on unheld.
bool hold_tmp(int fd, std::intptr_t& hold) {
    OVERLAPPED place = {};
    place.OffsetHigh = static_cast<DWORD>(tmp_hold_byte >> 32);
    HANDLE copy;
    HANDLE self = GetCurrentProcess();
    bool refused = !LockFileEx(handle_of(fd), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1,
                               0, &place) &&
                   GetLastError() == ERROR_LOCK_VIOLATION;
    if (refused || !DuplicateHandle(self, handle_of(fd), self, &copy, 0, FALSE, DUPLICATE_SAME_ACCESS)) {
        errno = safe_output::errno_of_windows(GetLastError());
        return false;
    }
    hold = reinterpret_cast<std::intptr_t>(copy);
    return true;
}

// Closing a file being given up: nothing is lost whatever it returns.
void close_fd(int fd) { _close(fd); }

std::FILE* fdopen_binary(int fd) { return _fdopen(fd, "wb"); }

// A file that may be written has no read-only attribute to copy: the
// temporary's own goes (zero times stay as they are).
bool take_permissions(int fd, int) {
    FILE_BASIC_INFO info = {};
    info.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    if (SetFileInformationByHandle(handle_of(fd), FileBasicInfo, &info, sizeof info)) return true;
    errno = safe_output::errno_of_windows(GetLastError());
    return false;
}

// Held while a file is made, renamed or removed, and taken for good by the
// console handler, which runs on a thread of its own: it finds every file's
// name and note settled.
SRWLOCK files_guard = SRWLOCK_INIT;

void (*ctrl_cleanup)();  // set once, before the first file is made

// Both temporaries and the files made new were opened shared for deleting: each
// goes now, or as its handle closes when the process ends. The default handler
// after this one ends it.
BOOL WINAPI clean_on_ctrl(DWORD) {
    AcquireSRWLockExclusive(&files_guard);  // never given back: the run ends here
    ctrl_cleanup();
    return FALSE;
}

// The path that the ANSI calls take for a final path: "\\?\" taken off, and
// "\\?\UNC\server" made "\\server" again. False when the ANSI code page cannot
// spell it.
bool ansi_of_final(const wchar_t* final_path, char (&target)[out_path_max]) {
    const wchar_t* from = final_path;
    char* to = target;
    int room = out_path_max;
    if (std::wcsncmp(final_path, L"\\\\?\\UNC\\", 8) == 0) {
        from = final_path + 7;  // "\\server": one backslash more before the "\server" after "UNC"
        *to++ = '\\';
        --room;
    } else if (std::wcsncmp(final_path, L"\\\\?\\", 4) == 0) {
        from = final_path + 4;
    }
    BOOL lossy = FALSE;
    int bytes = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, from, -1, to, room, nullptr, &lossy);
    if (bytes > 0 && !lossy) return true;
    errno = bytes > 0 ? EILSEQ : ENAMETOOLONG;
    return false;
}

// Where the open file stands, and where its name says it stands: the same
// place unless a link (of the file or of a folder on the way) leads elsewhere.
bool final_and_full(HANDLE h, const char* path, wchar_t (&final_path)[out_path_max],
                    wchar_t (&full)[out_path_max]) {
    wchar_t wide[out_path_max];
    DWORD n = GetFinalPathNameByHandleW(h, final_path, out_path_max,
                                        FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (n == 0 || n >= out_path_max ||
        MultiByteToWideChar(CP_ACP, 0, path, -1, wide, out_path_max) == 0) {
        errno = n >= out_path_max ? ENAMETOOLONG : safe_output::errno_of_windows(GetLastError());
        return false;
    }
    n = GetFullPathNameW(wide, out_path_max, full, nullptr);
    if (n > 0 && n < out_path_max) return true;
    errno = n == 0 ? safe_output::errno_of_windows(GetLastError()) : ENAMETOOLONG;
    return false;
}

}  // namespace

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

int open_existing(const char* path) { return _open(path, _O_WRONLY | _O_BINARY | _O_NOINHERIT); }

// Shared for deleting, so that the console handler can remove it while it is
// open; otherwise as msvcrt's _open makes it.
int create_new(const char* path) {
    HANDLE h = CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) return fd_of(h);
    errno = safe_output::errno_of_windows(GetLastError());
    return -1;
}

bool is_regular(int fd) {
    return GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(fd))) == FILE_TYPE_DISK;
}

bool truncate_file(int fd) { return _chsize(fd, 0) == 0; }

// The file a link leads to is replaced, as writing through the link writes it;
// any other file keeps the path as given.
bool replaced_path(const char* path, char (&target)[out_path_max]) {
    HANDLE h = CreateFileA(path, FILE_READ_ATTRIBUTES,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        errno = safe_output::errno_of_windows(GetLastError());
        return false;
    }
    static_assert(sizeof(wchar_t) == 2, "the final path is UTF-16");
    wchar_t final_path[out_path_max], full[out_path_max];
    bool known = final_and_full(h, path, final_path, full);
    CloseHandle(h);  // only looked at: a failed close loses nothing
    if (!known) return false;
    const wchar_t* dos = std::wcsncmp(final_path, L"\\\\?\\", 4) == 0 ? final_path + 4 : final_path;
    if (CompareStringOrdinal(dos, -1, full, -1, TRUE) == CSTR_EQUAL) return copy_path(path, target);
    return ansi_of_final(final_path, target);
}

// msvcrt's rename refuses to replace an existing file.
bool replace_file(const char* from, const char* to) {
    if (MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING)) return true;
    errno = safe_output::errno_of_windows(GetLastError());
    return false;
}

bool remove_file(const char* path) { return _unlink(path) == 0; }

// Closing a handle only held: nothing is lost whatever it returns.
void release_tmp(std::intptr_t hold) { CloseHandle(reinterpret_cast<HANDLE>(hold)); }

// A refusal leaves Ctrl+C as it always was: the run ends, its temporaries left.
void on_ending_signals(void (*cleanup)()) {
    ctrl_cleanup = cleanup;
    if (!SetConsoleCtrlHandler(clean_on_ctrl, TRUE)) return;
}

HeldSignals hold_signals() {
    AcquireSRWLockExclusive(&files_guard);
    return {};
}

void release_signals(const HeldSignals&) { ReleaseSRWLockExclusive(&files_guard); }

#else

namespace {

// getentropy, which WebAssembly's C library has too, where getrandom is not.
bool random_number(unsigned long long& n) { return getentropy(&n, sizeof n) == 0; }

// No permissions at all until it is held and takes those of the file it
// replaces: the next run never takes a temporary without any for a dead run's
// (dead_temporaries.hpp), so none comes between its making and its flock.
int create_tmp(const char* tmp) {
    return platform::open_descriptor(tmp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0);
}

// The flock is the file's, not the descriptor's: a second descriptor keeps it
// once the stream closes. A file system that has no flock refuses the next
// run's too, and that run leaves the temporary be: this one goes on unheld.
bool hold_tmp(int fd, std::intptr_t& hold) {
    if (flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;
    int copy = -1;
    if (!platform::held_copy(fd, copy)) return false;
    hold = copy;
    return true;
}

// Closing a file being given up: nothing is lost whatever it returns.
void close_fd(int fd) { close(fd); }

std::FILE* fdopen_binary(int fd) { return fdopen(fd, "wb"); }

bool take_permissions(int fd, int like) {
    struct stat st;
    return fstat(like, &st) == 0 && fchmod(fd, st.st_mode & 07777) == 0;
}

}  // namespace

std::size_t folder_part(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? static_cast<std::size_t>(slash - path + 1) : 0;
}

int open_existing(const char* path) { return platform::open_descriptor(path, O_WRONLY | O_CLOEXEC); }

// 0666 less the umask, as fopen creates a file.
int create_new(const char* path) {
    return platform::open_descriptor(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

bool is_regular(int fd) {
    struct stat st;
    return fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

bool truncate_file(int fd) { return ftruncate(fd, 0) == 0; }

bool replaced_path(const char* path, char (&target)[out_path_max]) {
    struct stat st;
    platform::SystemPath system(path);
    if (lstat(system.c_str(), &st) != 0) return false;
    if (!S_ISLNK(st.st_mode)) return copy_path(path, target);
    char resolved[PATH_MAX];
    if (!realpath(system.c_str(), resolved)) return false;
    platform::path_from_system(resolved);
    return copy_path(resolved, target);
}

bool replace_file(const char* from, const char* to) {
    return std::rename(platform::SystemPath(from).c_str(), platform::SystemPath(to).c_str()) == 0;
}

bool remove_file(const char* path) { return unlink(platform::SystemPath(path).c_str()) == 0; }

// Closing a descriptor only held: nothing is lost whatever it returns.
void release_tmp(std::intptr_t hold) { close(static_cast<int>(hold)); }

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
