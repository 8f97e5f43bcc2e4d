// Where Linux and Windows part ways for the output files: the folder they go
// into, creating, replacing and removing them, the signals that would leave one
// behind, and reading the bytes of a file name.
#pragma once
#include <cstddef>
#include <cstdio>

#include "../names/name_chars.hpp"

namespace safe_output {

// Makes the folder when nothing stands under its name (its parent must be
// there); true also when it stands there already, which open_folder then
// judges. False with errno set.
bool make_folder(const char* folder);

// Opens the folder, once, for every file below; false when it is no folder.
// Linux keeps a handle on it, out_dir_fd (a link given as the folder is followed
// here, once), and works through that, so that replacing the folder during the
// run changes nothing; Windows puts the folder's part of out_fname (state.hpp)
// before each name again.
bool open_folder(const char* folder);

// The file name in the folder, created new and opened for binary writing (and
// reading back), or null with errno set (EEXIST when anything at all stands there, a link or a FIFO
// included). The permissions are the ones fopen gives: 0666 less the umask.
// The file is pending from then on, the only one: remove_pending or a signal
// (guard_signals) removes it, commit_pending gives it its final name. The
// folder's lock records it (folder_lock.hpp) before it is handed out.
std::FILE* create_pending(const char* name);

// Gives the pending file the name to in the folder, replacing whatever file or
// link stands there (never following it); false with errno set, the file still
// pending.
bool commit_pending(const char* to);

// Removes the pending file, if there is one, once its stream is closed (Windows
// cannot remove an open file).
void remove_pending();

// Cuts the file of the stream (flushed) to size bytes; false with errno set.
bool cut_stream(std::FILE* fp, long size);

// Sets what the signals do, so that no run leaves a pending file or the
// folder's lock: on Linux every signal whose default action ends the run
// without a fault (SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGQUIT, SIGUSR1, SIGUSR2,
// SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGPWR, SIGSTKFLT and the real-time
// signals) removes both and then ends the run as it would have, and SIGXFSZ is
// ignored, so that a write past the file size limit fails with EFBIG instead. A
// signal ignored when the run starts (as nohup leaves SIGHUP) stays ignored.
// On Windows a console handler removes both on Ctrl+C, Ctrl+Break, the console
// closed, a logoff or a shutdown, then lets the run end as it would have.
// False with errno set when the system refuses.
bool guard_signals();

// True when path ends in a folder separator of this platform, so that a name can
// follow it directly: '/' everywhere, '\' (never a double-byte character's second
// byte) and a bare drive "C:" on Windows only.
bool ends_in_separator(const char* path);

// How long a name may be after the folder prefix (the folder and its separator)
// so that the whole path is one the platform can open, counted in the units of
// path_units().
unsigned name_room(const char* prefix);

// One character of a file name as the platform reads its bytes: its size (1,
// or 2 for a double-byte character), and its kind invalid for a sequence the
// platform's code page has no character for, hidden for one it reads as a
// character of names/hidden_chars.hpp (code page 1252's soft hyphen 0xAD, and
// its 0x81, 0x8D, 0x8F, 0x90 and 0x9D, the C1 controls). Linux keeps names as
// bytes, any of which a name may hold, stepped over here as code page 932,
// where wav2rom's lists come from; Windows reads them in its ANSI code page.
// (left > 0)
names::NameChar platform_name_char(const char* p, unsigned left);

// The bytes of that character: a path walked so never takes a second byte for
// a separator (names/path_parts.hpp).
unsigned platform_step(const char* p, std::size_t left);

// What the path limits count of the character: bytes on Linux, UTF-16 units on
// Windows (one for each character of its ANSI code pages).
unsigned path_units(const names::NameChar& c);

}  // namespace safe_output
