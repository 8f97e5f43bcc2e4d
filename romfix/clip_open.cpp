/*
 * Wraps the descriptor calls a clip is read through, once for Windows and once for POSIX, behind
 * the same functions. The descriptor from open_clip belongs to the caller, who ends it with
 * close_clip. Its file position is shared by whoever reads from it, so a reader that starts at the
 * header relies on the one before having rewound.
 */
#include "clip_open.hpp"

#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "../image/listed_file.hpp"
#include "../platform/linux_errno.hpp"
#include "../shell/failure.hpp"
#include "../text/romfix_messages.hpp"

namespace romfix {

using shell::fail;

namespace {

// A FIFO or a device: closed without a byte read.
[[noreturn]] void refuse(int fd, const char* msg) {
    // Closed here because fail does not return and open_clip's caller never receives this
    // descriptor.
    if (fd >= 0) close_clip(fd);
    fail(msg);
}

}  // namespace

int open_clip(const std::string& name) {
    rules::ListedOpen opened = rules::open_listed(name.c_str());
    if (opened.kind == rules::ListedKind::not_opened) fail(msg_fix_open, platform::linux_errno(opened.error));
    if (opened.kind == rules::ListedKind::fifo) refuse(opened.fd, msg_fix_fifo);
    // A folder goes on to libsndfile, whose read fails and says so.
    if (opened.kind == rules::ListedKind::device) refuse(opened.fd, msg_fix_device);
    return opened.fd;
}

bool operator==(const ClipStamp& a, const ClipStamp& b) {
    // Testing a.size alone is enough, as b.size must equal it: two failed stats, both -1, compare
    // unequal.
    return a.size >= 0 && a.size == b.size && a.modified_ns == b.modified_ns && a.regular == b.regular;
}

#ifdef _WIN32

void close_clip(int fd) { _close(fd); }

bool rewind_clip(int fd) { return _lseeki64(fd, 0, SEEK_SET) == 0; }

bool seek_clip(int fd, long long offset) { return _lseeki64(fd, offset, SEEK_SET) == offset; }

long long clip_size(int fd) {
    struct _stati64 st;
    return _fstati64(fd, &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

ClipStamp clip_stamp(int fd) {
    struct _stati64 st;
    if (_fstati64(fd, &st) != 0) return {-1, 0, false};
    // st_mtime holds whole seconds here, so modified_ns is a multiple of 1000000000; the POSIX
    // stamp adds the nanoseconds.
    return {static_cast<long long>(st.st_size), static_cast<long long>(st.st_mtime) * 1000000000,
            (st.st_mode & _S_IFMT) == _S_IFREG};
}

long read_clip(int fd, void* bytes, unsigned n) { return _read(fd, bytes, n); }

#else

void close_clip(int fd) { close(fd); }

bool rewind_clip(int fd) { return lseek(fd, 0, SEEK_SET) == 0; }

// A seek past the file's end succeeds too; the read after it then returns 0.
bool seek_clip(int fd, long long offset) { return lseek(fd, offset, SEEK_SET) == offset; }

long long clip_size(int fd) {
    struct stat st;
    return fstat(fd, &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

ClipStamp clip_stamp(int fd) {
    struct stat st;
    if (fstat(fd, &st) != 0) return {-1, 0, false};
    return {static_cast<long long>(st.st_size),
            static_cast<long long>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            S_ISREG(st.st_mode)};
}

long read_clip(int fd, void* bytes, unsigned n) { return static_cast<long>(read(fd, bytes, n)); }

#endif

}  // namespace romfix
