#include "platform.hpp"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <direct.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cstdint>

#include "../names/hidden_chars.hpp"
#include "windows_errno.hpp"
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "../names/cp932.hpp"
#endif
#include "../names/name_limits.hpp"
#include "../platform/open_file.hpp"
#include "../platform/system_path.hpp"
#include "folder_lock.hpp"
#include "signal_end.hpp"
#include "state.hpp"

namespace safe_output {

namespace {

unsigned room_after(unsigned used, unsigned path_max) {
    if (used >= path_max) return 0;
    return path_max - used < names::max_file_name ? path_max - used : names::max_file_name;
}

// The permissions are mkdir's usual 0777 less the umask.
int make_one_folder(const char* folder) {
#ifdef _WIN32
    return _mkdir(folder);
#else
    return mkdir(platform::SystemPath(folder).c_str(), 0777);
#endif
}

}  // namespace

bool make_folder(const char* folder) { return make_one_folder(folder) == 0 || errno == EEXIST; }

unsigned platform_step(const char* p, std::size_t left) {
    return platform_name_char(p, static_cast<unsigned>(left)).size;
}

#ifdef _WIN32

namespace {

// The path of name in the folder: the folder's part of out_fname, then name;
// false when it would not fit.
bool join(char (&path)[out_path_size], const char* name) {
    int n = std::snprintf(path, out_path_size, "%.*s%s", static_cast<int>(out_name_at), out_fname,
                          name);
    if (n >= 0 && static_cast<unsigned>(n) < out_path_size) return true;
    errno = ENAMETOOLONG;
    return false;
}

// Held while a file becomes pending or stops being pending, and taken for good
// by the console's handler, which runs on a thread of its own: it finds either
// no file pending or one whose name and state are settled.
SRWLOCK pending_guard = SRWLOCK_INIT;

class PendingHeld {
public:
    PendingHeld() { AcquireSRWLockExclusive(&pending_guard); }
    ~PendingHeld() { ReleaseSRWLockExclusive(&pending_guard); }
    PendingHeld(const PendingHeld&) = delete;
    PendingHeld& operator=(const PendingHeld&) = delete;
};

// Ctrl+C, Ctrl+Break, the console closed, a logoff or shutdown. Both files were
// opened shared for deletion, so each goes now, or as its handle closes when the
// process ends: the default handler after this one ends it.
BOOL WINAPI remove_and_end(DWORD) {
    AcquireSRWLockExclusive(&pending_guard);  // never given back: the run ends here
    if (out_tmp_pending) DeleteFileA(out_tmp_fname);
    if (out_lock_held) DeleteFileA(out_lock_fname);
    return FALSE;
}

// The file's identity recorded in the folder's lock (folder_lock.hpp).
bool record(HANDLE h, const char* name) {
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(h, &info)) {
        errno = errno_of_windows(GetLastError());
        return false;
    }
    return record_pending(name, info.dwVolumeSerialNumber,
                          (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) |
                              info.nFileIndexLow);
}

// The stream on a handle made new; null with errno set, the handle closed.
std::FILE* stream_of(HANDLE h) {
    int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDWR | _O_BINARY);
    if (fd < 0) {
        CloseHandle(h);
        return nullptr;
    }
    std::FILE* fp = _fdopen(fd, "w+b");
    if (!fp) {
        int err = errno;
        _close(fd);
        errno = err;
    }
    return fp;
}

}  // namespace

bool open_folder(const char* folder) {
    DWORD attributes = GetFileAttributesA(folder);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// msvcrt's fopen has no exclusive mode, and its _open no sharing for deletion,
// which lets the console's handler remove the file while it is open: CreateFileA
// with CREATE_NEW. A stream that cannot be made leaves no file behind; the
// caller reports its errno.
std::FILE* create_pending(const char* name) {
    PendingHeld held;
    if (!join(out_tmp_fname, name)) return nullptr;
    HANDLE h = CreateFileA(out_tmp_fname, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                           nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        errno = errno_of_windows(GetLastError());
        return nullptr;
    }
    bool recorded = record(h, name);
    std::FILE* fp = recorded ? stream_of(h) : nullptr;
    if (!fp) {
        int err = errno;
        if (!recorded) CloseHandle(h);
        DeleteFileA(out_tmp_fname);
        errno = err;
        return nullptr;
    }
    out_tmp_pending = 1;
    return fp;
}

// msvcrt's rename refuses to replace an existing file.
bool commit_pending(const char* to) {
    PendingHeld held;
    char path[out_path_size];
    if (!join(path, to)) return false;
    if (!MoveFileExA(out_tmp_fname, path, MOVEFILE_REPLACE_EXISTING)) {
        errno = errno_of_windows(GetLastError());
        return false;
    }
    out_tmp_pending = 0;
    return true;
}

// Its result does not matter: the run is failing, and has no other way to remove it.
void remove_pending() {
    PendingHeld held;
    if (out_tmp_pending) _unlink(out_tmp_fname);
    out_tmp_pending = 0;
}

bool cut_stream(std::FILE* fp, long size) {
    errno = _chsize_s(_fileno(fp), size);
    return errno == 0;
}

// Windows has neither SIGHUP, SIGPIPE nor SIGXFSZ; its console's events come to
// a handler instead.
bool guard_signals() {
    if (SetConsoleCtrlHandler(remove_and_end, TRUE)) return true;
    errno = errno_of_windows(GetLastError());
    return false;
}

bool ends_in_separator(const char* path) {
    auto n = static_cast<unsigned>(std::strlen(path));
    if (n == 2 && path[1] == ':') return true;  // "C:" names the drive's current folder
    bool separator = false;
    for (unsigned k = 0; k < n;) {
        names::NameChar c = platform_name_char(path + k, n - k);
        separator = c.size == 1 && (path[k] == '/' || path[k] == '\\');
        k += c.size;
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

names::NameChar platform_name_char(const char* p, unsigned left) {
    unsigned bytes = left >= 2 && IsDBCSLeadByteEx(CP_ACP, static_cast<BYTE>(p[0])) ? 2 : 1;
    wchar_t wide[2];
    bool readable = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, p, static_cast<int>(bytes),
                                        wide, 2) > 0;
    auto kind = names::CharKind::plain;
    if (!readable) {
        kind = names::CharKind::invalid;
    } else if (names::is_hidden_code(static_cast<char32_t>(wide[0]))) {
        kind = names::CharKind::hidden;
    }
    return {bytes, kind, static_cast<unsigned char>(p[0])};
}

unsigned path_units(const names::NameChar&) { return 1; }

#else

namespace {

// Every signal whose default action ends the run without a fault of its own:
// the terminal's and the kill command's, a console gone, the timers and the CPU
// limit, the user's and the real-time ones. SIGXFSZ is ignored instead.
constexpr int caught_signals[] = {SIGINT,  SIGTERM,   SIGHUP,  SIGPIPE, SIGQUIT, SIGUSR1,
                                  SIGUSR2, SIGALRM,   SIGVTALRM, SIGPROF, SIGXCPU,
#ifdef SIGPWR
                                  SIGPWR,
#endif
#ifdef SIGSTKFLT
                                  SIGSTKFLT,
#endif
};

// The real-time signals' numbers are the C library's to set, at run time.
template <typename Each>
bool for_each_caught(Each each) {
    for (int sig : caught_signals) {
        if (!each(sig)) return false;
    }
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) {
        if (!each(sig)) return false;
    }
    return true;
}

sigset_t caught_set() {
    sigset_t set;
    sigemptyset(&set);
    for_each_caught([&set](int sig) { return sigaddset(&set, sig) == 0; });
    return set;
}

// Held while a file becomes pending or stops being pending, so that no signal
// comes between the two: it would leave a file just made, or remove a name that
// is no longer ours once renamed away (or never was, when creating it failed).
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t set = caught_set();
        held_ = sigprocmask(SIG_BLOCK, &set, &before_) == 0;
    }
    ~SignalsHeld() {
        if (held_) sigprocmask(SIG_SETMASK, &before_, nullptr);  // restoring a set it gave
    }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;
    bool held() const { return held_; }

private:
    sigset_t before_;
    bool held_;
};

// Only async-signal-safe calls, on plain values set before the file was made
// (out_dir_fd, out_tmp_fname, out_tmp_pending, out_lock_held): the pending file
// goes, and the folder's lock, then the signal ends the run.
extern "C" void remove_and_end(int sig) {
    if (out_tmp_pending) unlinkat(out_dir_fd, out_tmp_fname, 0);
    if (out_lock_held) unlinkat(out_dir_fd, lock_name, 0);
    end_by_signal(sig);
}


// Left alone when ignored at the start: whoever started the run wants it so.
bool catch_signal(int sig) {
    struct sigaction action = {};
    if (sigaction(sig, nullptr, &action) != 0) return false;
    if (action.sa_handler == SIG_IGN) return true;
    action = {};
    action.sa_handler = remove_and_end;
    action.sa_mask = caught_set();  // one cleanup at a time
    return sigaction(sig, &action, nullptr) == 0;
}

}  // namespace

// O_PATH: a folder that may be written into and searched but not read still serves.
bool open_folder(const char* folder) {
    out_dir_fd = platform::open_descriptor(folder, O_PATH | O_DIRECTORY | O_CLOEXEC);
    return out_dir_fd >= 0;
}

namespace {

// The file's identity recorded in the folder's lock (folder_lock.hpp).
bool record(int fd, const char* name) {
    struct stat st;
    return fstat(fd, &st) == 0 && record_pending(name, st.st_dev, st.st_ino);
}

}  // namespace

// O_EXCL with O_CREAT never follows a link and fails on anything standing there;
// O_NOFOLLOW says so again. A stream that cannot be made leaves no file behind.
std::FILE* create_pending(const char* name) {
    SignalsHeld held;
    if (!held.held()) return nullptr;
    if (std::strlen(name) >= out_path_size) {
        errno = ENAMETOOLONG;
        return nullptr;
    }
    std::strcpy(out_tmp_fname, name);
    int fd = platform::open_in(out_dir_fd, name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    std::FILE* fp = record(fd, name) ? fdopen(fd, "w+b") : nullptr;
    if (!fp) {
        int err = errno;
        close(fd);
        unlinkat(out_dir_fd, name, 0);
        errno = err;
        return nullptr;
    }
    out_tmp_pending = 1;
    return fp;
}

// renameat replaces the name itself: a link is replaced, never written through.
bool commit_pending(const char* to) {
    SignalsHeld held;
    if (!held.held()) return false;
    if (renameat(out_dir_fd, out_tmp_fname, out_dir_fd, platform::SystemPath(to).c_str()) != 0) return false;
    out_tmp_pending = 0;
    return true;
}

// Its result does not matter: the run is failing, and has no other way to remove it.
void remove_pending() {
    SignalsHeld held;
    if (out_tmp_pending) unlinkat(out_dir_fd, out_tmp_fname, 0);
    out_tmp_pending = 0;
}

bool cut_stream(std::FILE* fp, long size) { return ftruncate(fileno(fp), size) == 0; }

bool guard_signals() {
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    if (sigaction(SIGXFSZ, &ignore, nullptr) != 0) return false;
    return for_each_caught(catch_signal);
}

bool ends_in_separator(const char* path) {
    std::size_t n = std::strlen(path);
    return n > 0 && path[n - 1] == '/';
}

unsigned name_room(const char* prefix) {
    constexpr unsigned path_max = 4095;  // PATH_MAX less its NUL
    return room_after(static_cast<unsigned>(std::strlen(prefix)), path_max);
}

names::NameChar platform_name_char(const char* p, unsigned left) {
    return {names::cp932_step(p, left), names::CharKind::plain, static_cast<unsigned char>(p[0])};
}

unsigned path_units(const names::NameChar& c) { return c.size; }

#endif

}  // namespace safe_output
