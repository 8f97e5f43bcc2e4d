// A name of the list opened the one way every tool that reads the clips opens
// it: for reading, without waiting (a FIFO opens at once, with a writer or
// without), and told by its handle, not its name.
#pragma once

namespace rules {

enum class ListedKind {
    file,        // a regular file, or a folder (which wav2rom opens, then fails to read)
    fifo,        // not to be read
    device,      // not to be read: a character or block device, a socket, on Windows a pipe
                 // or a device name (CON, NUL, COM1 ...), which is never opened at all
    not_opened,  // the name did not open, or its handle could not be told: error holds errno
};

struct ListedOpen {
    int fd;  // open for a file (reads now block), a FIFO or a device; -1 otherwise
    ListedKind kind;
    int error;
};

// The caller reads a file's descriptor and closes every one it is given.
ListedOpen open_listed(const char* name);

}  // namespace rules
