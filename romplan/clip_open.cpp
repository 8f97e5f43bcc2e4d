#include "clip_open.hpp"

#include <cerrno>
#include <cstdio>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "../image/listed_file.hpp"
#include "../shell/failure.hpp"
#include "../text/messages.hpp"
#include "state.hpp"

namespace romplan {

using shell::fail_errno;

namespace {

#ifdef _WIN32
int close_descriptor(int fd) { return _close(fd); }
std::FILE* stream_on(int fd) { return _fdopen(fd, "rb"); }
#else
int close_descriptor(int fd) { return close(fd); }
std::FILE* stream_on(int fd) { return fdopen(fd, "rb"); }
#endif

// A FIFO or a device: closed without a byte read.
std::FILE* leave_unread(int fd, FileKind what) {
    kind = what;
    if (fd >= 0 && close_descriptor(fd) != 0) fail_errno(msg_wav_close, clip_fname);
    return nullptr;
}

}  // namespace

// The open's refusals come as the converter's fopen() message with the error
// that stopped it. A failed close of the descriptor would add nothing to it.
std::FILE* open_clip() {
    rules::ListedOpen opened = rules::open_listed(clip_fname);
    if (opened.kind == rules::ListedKind::not_opened) {
        errno = opened.error;
        fail_errno(msg_wav_fopen, clip_fname);
    }
    if (opened.kind == rules::ListedKind::fifo) return leave_unread(opened.fd, FileKind::fifo);
    if (opened.kind == rules::ListedKind::device) return leave_unread(opened.fd, FileKind::device);
    std::FILE* fp = stream_on(opened.fd);
    if (!fp) {
        int err = errno;
        close_descriptor(opened.fd);
        errno = err;
        fail_errno(msg_wav_fopen, clip_fname);
    }
    return fp;
}

}  // namespace romplan
