#include "folder_lock.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <process.h>
#include <windows.h>

#include "windows_errno.hpp"
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#include "state.hpp"

namespace safe_output {

namespace {

// The head that tells a lock file from a user's file that happens to bear its name.
constexpr char lock_head[] = "wav2rom output lock\n";
constexpr std::size_t lock_head_size = sizeof lock_head - 1;

// Opening again is needed only when the lock went between the two steps of an
// opening; so often in a row, something is at work on the folder.
constexpr unsigned lock_tries = 16;

// True for a name this library gives its temporaries: "~", 1 to 3 upper-case
// hexadecimal digits, ".tmp". A lock file is text anyone may write, so a name
// it records is removed only when it is one of these.
bool is_tmp_name(const char* name) {
    if (name[0] != '~') return false;
    unsigned digits = 0;
    while (name[1 + digits] && std::strchr("0123456789ABCDEF", name[1 + digits])) ++digits;
    return digits >= 1 && digits <= 3 && std::strcmp(name + 1 + digits, ".tmp") == 0;
}

// Empty is a lock too: one just made by a run that has yet to write it, or that a
// power cut caught before it did.
bool is_lock_text(const char* text, std::size_t n) {
    return n == 0 || (n >= lock_head_size && std::memcmp(text, lock_head, lock_head_size) == 0);
}

#ifdef _WIN32

using LockHandle = HANDLE;
const LockHandle no_lock = INVALID_HANDLE_VALUE;

// The path of name in the folder; false when it would not fit.
bool join(char (&path)[out_path_size], const char* name) {
    int n = std::snprintf(path, out_path_size, "%.*s%s", static_cast<int>(out_name_at), out_fname,
                          name);
    return n >= 0 && static_cast<unsigned>(n) < out_path_size;
}

// Shared for deletion too, so that the run holding it can remove it while
// another run has it open to look. standing: something stood under the name.
LockHandle open_lock(bool& standing) {
    HANDLE h = CreateFileA(out_lock_fname, GENERIC_READ | GENERIC_WRITE | DELETE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                           nullptr);
    if (h != INVALID_HANDLE_VALUE) return h;
    errno = errno_of_windows(GetLastError());
    DWORD attributes = GetFileAttributesA(out_lock_fname);
    standing = attributes != INVALID_FILE_ATTRIBUTES;
    // A folder is refused as access is, yet it is no lock either.
    if (standing && (attributes & FILE_ATTRIBUTE_DIRECTORY)) errno = EEXIST;
    return h;
}

// Windows keeps a removed file's name until its last handle closes, and no run
// can open it again: holding that file holds nothing.
bool name_gone(LockHandle lock) {
    FILE_STANDARD_INFO info;
    return !GetFileInformationByHandleEx(lock, FileStandardInfo, &info, sizeof info) ||
           info.DeletePending;
}

bool is_plain_file(LockHandle lock) {
    BY_HANDLE_FILE_INFORMATION info;
    return GetFileType(lock) == FILE_TYPE_DISK && GetFileInformationByHandle(lock, &info) &&
           !(info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT));
}

// One byte far past any lock file's end: Windows' locks keep others from the
// bytes they cover, and a run that finds the lock held still reads it.
OVERLAPPED at(unsigned long long offset) {
    OVERLAPPED place = {};
    place.Offset = static_cast<DWORD>(offset);
    place.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return place;
}
constexpr unsigned long long hold_byte = 1ull << 62;

// 1: held; 0: another process holds it; -1: failed, errno set.
int hold(LockHandle lock) {
    OVERLAPPED place = at(hold_byte);
    if (LockFileEx(lock, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &place)) {
        return 1;
    }
    DWORD error = GetLastError();
    if (error == ERROR_LOCK_VIOLATION) return 0;
    errno = errno_of_windows(error);
    return -1;
}

long read_lock(LockHandle lock, char* text, unsigned size) {
    OVERLAPPED place = at(0);
    DWORD n = 0;
    if (!ReadFile(lock, text, size, &n, &place) && GetLastError() != ERROR_HANDLE_EOF) {
        errno = errno_of_windows(GetLastError());
        return -1;
    }
    return static_cast<long>(n);
}

bool write_at(LockHandle lock, const char* bytes, unsigned n, long offset) {
    OVERLAPPED place = at(static_cast<unsigned long long>(offset));
    DWORD done = 0;
    if (WriteFile(lock, bytes, n, &done, &place) && done == n) return true;
    errno = errno_of_windows(GetLastError());
    return false;
}

bool empty_lock(LockHandle lock) {
    LARGE_INTEGER zero = {};
    if (SetFilePointerEx(lock, zero, nullptr, FILE_BEGIN) && SetEndOfFile(lock)) return true;
    errno = errno_of_windows(GetLastError());
    return false;
}

// A link is looked at itself, never followed.
bool name_identity(const char* name, unsigned long long& volume, unsigned long long& index) {
    char path[out_path_size];
    if (!join(path, name)) return false;
    HANDLE h = CreateFileA(path, FILE_READ_ATTRIBUTES,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS,
                           nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION info;
    bool plain = is_plain_file(h) && GetFileInformationByHandle(h, &info);
    CloseHandle(h);  // only looked at: a failed close loses nothing
    if (!plain) return false;
    volume = info.dwVolumeSerialNumber;
    index = (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return true;
}

// Its result does not matter: a file that stays is one the user may remove.
void remove_name(const char* name) {
    char path[out_path_size];
    if (join(path, name)) DeleteFileA(path);
}

void close_lock(LockHandle lock) { CloseHandle(lock); }

unsigned long this_process() { return static_cast<unsigned long>(_getpid()); }

void keep(LockHandle lock) { out_lock_handle = lock; }

#else

using LockHandle = int;
constexpr LockHandle no_lock = -1;

// O_NOFOLLOW: a link under the lock's name is refused (ELOOP), never followed;
// O_NONBLOCK: a FIFO there opens at once, to be refused as no plain file.
// standing: something stood under the name.
LockHandle open_lock(bool& standing) {
    int flags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = openat(out_dir_fd, lock_name, flags | O_CREAT | O_EXCL, 0666);
    standing = fd < 0 && errno == EEXIST;
    if (standing) fd = openat(out_dir_fd, lock_name, flags);
    return fd;
}

// The run that held it removed it between this run's opening and its hold:
// holding that file holds nothing.
bool name_gone(LockHandle lock) {
    struct stat open_st, name_st;
    return fstat(lock, &open_st) != 0 ||
           fstatat(out_dir_fd, lock_name, &name_st, AT_SYMLINK_NOFOLLOW) != 0 ||
           open_st.st_dev != name_st.st_dev || open_st.st_ino != name_st.st_ino;
}

bool is_plain_file(LockHandle lock) {
    struct stat st;
    return fstat(lock, &st) == 0 && S_ISREG(st.st_mode);
}

// 1: held; 0: another process holds it; -1: failed, errno set.
int hold(LockHandle lock) {
    if (flock(lock, LOCK_EX | LOCK_NB) == 0) return 1;
    return errno == EWOULDBLOCK ? 0 : -1;
}

long read_lock(LockHandle lock, char* text, unsigned size) { return pread(lock, text, size, 0); }

bool write_at(LockHandle lock, const char* bytes, unsigned n, long offset) {
    ssize_t done = pwrite(lock, bytes, n, offset);
    if (done == static_cast<ssize_t>(n)) return true;
    if (done >= 0) errno = ENOSPC;
    return false;
}

bool empty_lock(LockHandle lock) { return ftruncate(lock, 0) == 0; }

bool name_identity(const char* name, unsigned long long& volume, unsigned long long& index) {
    struct stat st;
    if (fstatat(out_dir_fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) {
        return false;
    }
    volume = st.st_dev;
    index = st.st_ino;
    return true;
}

// Its result does not matter: a file that stays is one the user may remove.
void remove_name(const char* name) { unlinkat(out_dir_fd, name, 0); }

void close_lock(LockHandle lock) { close(lock); }

unsigned long this_process() { return static_cast<unsigned long>(getpid()); }

void keep(LockHandle lock) { out_lock_fd = lock; }

#endif

// The dead run's latest temporary goes when that very file still stands under
// its name: a file the user has since put there, or the file renamed to its
// final name, has another identity or name and stays.
void remove_dead_pending(const char* text) {
    const char* record = std::strchr(text + lock_head_size, '\n');
    char name[16];
    unsigned long long volume = 0, index = 0;
    if (!record || std::sscanf(record + 1, "%15s %llu %llu", name, &volume, &index) != 3 ||
        !is_tmp_name(name)) {
        return;
    }
    unsigned long long now_volume = 0, now_index = 0;
    if (name_identity(name, now_volume, now_index) && now_volume == volume && now_index == index) {
        remove_name(name);
    }
}

// The head and this run's process, the record of its temporaries after them.
bool write_head(LockHandle lock) {
    char head[64];
    int n = std::snprintf(head, sizeof head, "%spid %lu\n", lock_head, this_process());
    if (!empty_lock(lock) || !write_at(lock, head, static_cast<unsigned>(n), 0)) return false;
    out_lock_record_at = n;
    return true;
}

// Held now: a lock file of this library's, a dead run's at worst, made this run's.
FolderLock adopt(LockHandle lock) {
    char text[512];
    long n = read_lock(lock, text, sizeof text - 1);
    if (n < 0) return FolderLock::failed;
    text[n] = '\0';
    if (!is_lock_text(text, static_cast<std::size_t>(n))) {
        errno = EEXIST;
        return FolderLock::failed;
    }
    if (n > 0) remove_dead_pending(text);
    if (!write_head(lock)) return FolderLock::failed;
    keep(lock);
    out_lock_held = 1;
    return FolderLock::taken;
}

// One try at the lock file standing, or made, under the name.
FolderLock try_lock(LockHandle lock, bool& again) {
    again = false;
    if (!is_plain_file(lock)) {
        errno = EEXIST;
        return FolderLock::failed;
    }
    int held = hold(lock);
    if (held <= 0) return held == 0 ? FolderLock::busy : FolderLock::failed;
    again = name_gone(lock);
    if (!again) return adopt(lock);
    errno = EAGAIN;
    return FolderLock::failed;
}

}  // namespace

FolderLock take_folder_lock() {
    std::snprintf(out_lock_fname, out_path_size, "%.*s%s", static_cast<int>(out_name_at),
                  out_fname, lock_name);
    for (unsigned tries = 0; tries < lock_tries; ++tries) {
        bool standing = false;
        LockHandle lock = open_lock(standing);
        if (lock == no_lock) {
            if (errno == ENOENT) continue;  // it went between the two opens
            // Refused a new file, not another user's lock: no run writes there.
            bool no_room = errno == EACCES || errno == EPERM || errno == EROFS;
            return no_room && !standing ? FolderLock::not_needed : FolderLock::failed;
        }
        bool again = false;
        FolderLock taken = try_lock(lock, again);
        if (taken == FolderLock::taken) return taken;
        int err = errno;
        close_lock(lock);
        errno = err;
        if (!again) return taken;
    }
    return FolderLock::failed;  // with the last try's errno
}

const char* lock_path() { return out_lock_fname; }

bool record_pending(const char* name, unsigned long long volume, unsigned long long index) {
    if (!out_lock_held) return true;
    char line[64];
    int n = std::snprintf(line, sizeof line, "%-15s %20llu %20llu\n", name, volume, index);
#ifdef _WIN32
    return write_at(out_lock_handle, line, static_cast<unsigned>(n), out_lock_record_at);
#else
    return write_at(out_lock_fd, line, static_cast<unsigned>(n), out_lock_record_at);
#endif
}

void release_folder_lock() {
    if (!out_lock_held) return;
    out_lock_held = 0;  // first: a signal from here on leaves a lock the next run takes over
#ifdef _WIN32
    DeleteFileA(out_lock_fname);  // shared for deletion: it goes as the handle closes
    CloseHandle(out_lock_handle);
    out_lock_handle = nullptr;
#else
    unlinkat(out_dir_fd, lock_name, 0);
    close(out_lock_fd);
    out_lock_fd = -1;
#endif
}

}  // namespace safe_output
