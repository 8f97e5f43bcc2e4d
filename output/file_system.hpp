// Where Linux and Windows part ways for the two output files: opening one for
// writing without truncating it, making a temporary beside it, and renaming the
// temporary over it. Every call returns false (or -1) with errno set as the C
// library sets it for its own calls.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

#ifndef _WIN32
#include <signal.h>
#endif

constexpr unsigned out_path_max = 4096 + 64;  // a path the system can open, a temporary's name, NUL

// Every temporary's name: the prefix, as many lower-case hexadecimal digits,
// the suffix (dead_temporaries.hpp removes a dead run's by it).
constexpr char tmp_prefix[] = ".wav2rom-";
constexpr unsigned tmp_digits = 16;
constexpr char tmp_suffix[] = ".tmp";

#ifdef _WIN32
// The byte a live run locks in each of its temporaries, far past any end.
constexpr unsigned long long tmp_hold_byte = 1ull << 62;
#endif

// The bytes of path up to its folder's end: its last separator, or 0 for a bare name.
std::size_t folder_part(const char* path);

// Opens the file itself for writing, as fopen's "wb" would but leaving its
// bytes (a FIFO waits for its reader, as there); -1 with errno when it cannot.
int open_existing(const char* path);

// Creates path new and empty, never over anything standing there (EEXIST), as
// fopen would create it: the same permissions, and errno for what it refuses.
int create_new(const char* path);

// True when the open file is a regular file on disk; false for a device
// (/dev/null, NUL), a FIFO or a console.
bool is_regular(int fd);

// Empties the file, as fopen's "wb" does.
bool truncate_file(int fd);

// The path whose file a rename must replace so that writing goes where writing
// through path would go: a link's final target, path itself for any other file.
bool replaced_path(const char* path, char (&target)[out_path_max]);

// Creates a temporary beside target, exclusively, under a name that cannot be
// guessed (another is tried when one is taken), with the permissions of the
// open file like. Its path goes into tmp, and hold keeps it held (Linux: its
// flock; Windows: a handle that lets no other writer in) from before it takes
// its permissions until release_tmp(), its own stream's close or not: the next
// run then takes it for a live run's.
int create_beside(const char* target, int like, char (&tmp)[out_path_max], std::intptr_t& hold);

// Lets go of a temporary that has taken its name or been removed.
void release_tmp(std::intptr_t hold);

// Renames from over to, replacing the file standing there.
bool replace_file(const char* from, const char* to);

// Removes the file; its result is the caller's to judge.
bool remove_file(const char* path);

// A binary stream on the open file; null with the file closed and errno set.
std::FILE* open_stream(int fd);

// Runs cleanup on each signal that would end the run, then ends it as the signal
// would have. A signal ignored when the run starts stays ignored. cleanup must be
// async-signal-safe. On Windows a console handler runs it on Ctrl+C, Ctrl+Break,
// the console closed, a logoff or a shutdown, then lets the run end as it would have.
void on_ending_signals(void (*cleanup)());

// Those signals, held from hold_signals() to release_signals(), so that none
// comes between a file being made, renamed or removed and the run's note of it
// (on Windows the console handler's thread waits instead). Plain calls, not a
// guard object: the converter has no unwinding to pay for. Never nested.
struct HeldSignals {
#ifndef _WIN32
    sigset_t before;  // the mask to restore
    bool held;
#endif
};
HeldSignals hold_signals();
void release_signals(const HeldSignals& held);
