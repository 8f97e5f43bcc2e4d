#include "dead_temporaries.hpp"

#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "file_system.hpp"
#include "../platform/file_hold.hpp"
#include "../platform/system_path.hpp"

namespace {

bool is_tmp_name(const char* name) {
    constexpr std::size_t prefix = sizeof tmp_prefix - 1;
    if (std::strncmp(name, tmp_prefix, prefix) != 0) return false;
    for (unsigned k = 0; k < tmp_digits; ++k) {
        char c = name[prefix + k];
        if (c == '\0' || !std::strchr("0123456789abcdef", c)) return false;
    }
    return std::strcmp(name + prefix + tmp_digits, tmp_suffix) == 0;
}

// The folder part of path, then name; false when it would not fit.
bool join(char (&joined)[out_path_max], const char* path, const char* name) {
    std::size_t folder = folder_part(path), size = std::strlen(name);
    if (folder + size >= out_path_max) return false;
    std::memcpy(joined, path, folder);
    std::memcpy(joined + folder, name, size + 1);
    return true;
}

#ifdef _WIN32

constexpr DWORD not_plain = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;

bool lock_free(HANDLE h) {
    OVERLAPPED place = {};
    place.OffsetHigh = static_cast<DWORD>(tmp_hold_byte >> 32);
    return LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &place);
}

// Opened for writing, which a temporary still read-only, before its lock, refuses
// (as Windows' own sharing refuses a live run's); taken only when its lock is
// free. The lock taken here goes as the handle closes. Its results do not
// matter: a file that stays is one the user may remove.
void remove_if_dead(const char* path) {
    HANDLE h = CreateFileA(path, GENERIC_WRITE | DELETE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    BY_HANDLE_FILE_INFORMATION info;
    FILE_DISPOSITION_INFO gone = {TRUE};
    if (GetFileType(h) == FILE_TYPE_DISK && GetFileInformationByHandle(h, &info) &&
        !(info.dwFileAttributes & not_plain) && lock_free(h)) {
        SetFileInformationByHandle(h, FileDispositionInfo, &gone, sizeof gone);
    }
    CloseHandle(h);
}

}  // namespace

void remove_dead_temporaries(const char* path) {
    char pattern[out_path_max];
    if (!join(pattern, path, ".wav2rom-*.tmp")) return;
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA(pattern, &found);
    if (find == INVALID_HANDLE_VALUE) return;
    do {
        char entry[out_path_max];
        if (is_tmp_name(found.cFileName) && !(found.dwFileAttributes & not_plain) &&
            join(entry, path, found.cFileName)) {
            remove_if_dead(entry);
        }
    } while (FindNextFileA(find, &found));
    FindClose(find);
}

#else

bool same_file(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A temporary being made has no permissions until its run holds it.
bool may_be_dead(const struct stat& st) { return S_ISREG(st.st_mode) && (st.st_mode & 07777) != 0; }

// Looked at before it is opened, so that no device or FIFO is; taken only when
// its hold is free and the very file still stands under the name. Its results
// do not matter: a file that stays is one the user may remove.
void remove_if_dead(int dir_fd, const char* name) {
    struct stat named;
    if (fstatat(dir_fd, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !may_be_dead(named)) return;
    int fd = openat(dir_fd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat opened, still;
    if (fstat(fd, &opened) == 0 && same_file(opened, named) && may_be_dead(opened) &&
        platform::hold_free(fd) &&
        fstatat(dir_fd, name, &still, AT_SYMLINK_NOFOLLOW) == 0 && same_file(still, opened)) {
        unlinkat(dir_fd, name, 0);
    }
    close(fd);
}

}  // namespace

void remove_dead_temporaries(const char* path) {
    char folder[out_path_max];
    if (!join(folder, path, ".")) return;
    DIR* dir = opendir(platform::SystemPath(folder).c_str());
    if (!dir) return;
    while (const dirent* entry = readdir(dir)) {
        if (is_tmp_name(entry->d_name)) remove_if_dead(dirfd(dir), entry->d_name);
    }
    closedir(dir);
}

#endif
