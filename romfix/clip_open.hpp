// One clip opened for reading without waiting, and only when it is a file.
#pragma once
#include <string>

namespace romfix {

// A descriptor on the clip's file, positioned at its start, blocking reads.
// A FIFO or a device is closed unread, and a name that does not open is
// reported: each fails the clip.
int open_clip(const std::string& name);

// Closes what open_clip gave; a failed close of a file only read loses nothing.
void close_clip(int fd);

// Back to the file's first byte; false with errno set.
bool rewind_clip(int fd);

// To the byte at offset from the start; false with errno set.
bool seek_clip(int fd, long long offset);

// The file's size in bytes; -1 when it cannot be told.
long long clip_size(int fd);

// What tells a file that changed while it was read: its size and its last
// modification, and whether it is a regular file. A stat that fails gives a
// size of -1, which no later stamp matches.
struct ClipStamp {
    long long size;
    long long modified_ns;
    bool regular;
};
ClipStamp clip_stamp(int fd);
bool operator==(const ClipStamp& a, const ClipStamp& b);

// Reads up to n bytes; the count, 0 at the end, -1 with errno set.
long read_clip(int fd, void* bytes, unsigned n);

}  // namespace romfix
