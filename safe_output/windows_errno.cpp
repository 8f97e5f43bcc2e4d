/*
 * Turns a Windows error code into an errno value, first by one range test and then by a list of
 * single codes.
 */
#include "windows_errno.hpp"

#ifdef _WIN32
#include <windows.h>

#include <cerrno>

namespace safe_output {

int errno_of_windows(unsigned long error) {
    // msvcrt's own range: from a write-protected disk to the sharing buffer's end.
    if (error >= ERROR_WRITE_PROTECT && error <= ERROR_SHARING_BUFFER_EXCEEDED) return EACCES;
    // Codes inside the range have already left: ERROR_SHARING_VIOLATION, 32, lies between 19 and
    // 36 and gave EACCES.
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_BAD_PATHNAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_CURRENT_DIRECTORY:
    case ERROR_NETWORK_ACCESS_DENIED:
    case ERROR_CANNOT_MAKE:
    case ERROR_FAIL_I24:
    case ERROR_DRIVE_LOCKED:
        return EACCES;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_NOT_ENOUGH_MEMORY:
        return ENOMEM;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    // ERROR_SUCCESS, 0, ends here too, so the result is never 0 and says nothing about whether a
    // call failed; ask only after a failure.
    default:
        return EINVAL;
    }
}

}  // namespace safe_output

#endif
