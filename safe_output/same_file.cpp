/*
 * Tells files apart by identity rather than by the spelling of their paths, with one set of the
 * three functions for Windows and one for other systems. same_regular_file sets an open stream
 * against a path, while file_id and entry_id hand out the identity as a FileId, which its
 * operator< can order. When file_id or entry_id returns false, id has not been written.
 */
#include "same_file.hpp"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include "../platform/system_path.hpp"

namespace safe_output {

#ifdef _WIN32

namespace {

// A failure to tell means "not the same": the open that follows reports its own.
bool disk_file_id(HANDLE h, BY_HANDLE_FILE_INFORMATION& id) {
    // NUL, a console or a pipe is not FILE_TYPE_DISK and stops here, before its information is
    // asked for; the attribute test then drops folders.
    return h != INVALID_HANDLE_VALUE && GetFileType(h) == FILE_TYPE_DISK &&
           GetFileInformationByHandle(h, &id) && !(id.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

bool same_regular_file(std::FILE* fp, const char* path) {
    BY_HANDLE_FILE_INFORMATION open_id, path_id;
    if (!disk_file_id(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(fp))), open_id)) return false;
    // Access 0 asks for neither reading nor writing, and all three share modes are granted, so
    // this second handle can stand beside the one fp has open.
    HANDLE h = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    bool told = disk_file_id(h, path_id);
    // Only looked at: a failed close loses nothing.
    CloseHandle(h);
    return told && open_id.dwVolumeSerialNumber == path_id.dwVolumeSerialNumber &&
           open_id.nFileIndexHigh == path_id.nFileIndexHigh &&
           open_id.nFileIndexLow == path_id.nFileIndexLow;
}

bool file_id(const char* path, FileId& id) {
    // The backup flag lets CreateFileA open a folder, and no test for a regular file follows, so a
    // folder gets an identity here too.
    HANDLE h = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION info;
    bool told = GetFileInformationByHandle(h, &info) != 0;
    // Only looked at: a failed close loses nothing.
    CloseHandle(h);
    if (!told) return false;
    // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
    // High 1 and low 2 give 0x100000002.
    id = {info.dwVolumeSerialNumber,
          (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
    return true;
}

bool entry_id(const char* path, FileId& id) { return file_id(path, id); }

#else

// A failure to tell means "not the same": the open that follows reports its own.
bool same_regular_file(std::FILE* fp, const char* path) {
    struct stat open_st, path_st;
    if (fstat(fileno(fp), &open_st) != 0 || !S_ISREG(open_st.st_mode)) return false;
    if (stat(platform::SystemPath(path).c_str(), &path_st) != 0) return false;
    // Only the open side was tested for being regular: an equal device and inode mean the same
    // file, so the path's side is regular as well.
    return open_st.st_dev == path_st.st_dev && open_st.st_ino == path_st.st_ino;
}

bool file_id(const char* path, FileId& id) {
    struct stat st;
    if (stat(platform::SystemPath(path).c_str(), &st) != 0) return false;
    id = {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
    return true;
}

bool entry_id(const char* path, FileId& id) {
    struct stat st;
    // lstat describes a symbolic link itself, so a link and its target have two identities here
    // but one in file_id.
    if (lstat(platform::SystemPath(path).c_str(), &st) != 0) return false;
    id = {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
    return true;
}

#endif

}  // namespace safe_output
