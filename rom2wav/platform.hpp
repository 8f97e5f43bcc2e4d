// Where Linux and Windows part ways for the output files: creating, replacing,
// telling a folder, and reading the bytes of a file name.
#pragma once
#include <cstdio>

// A file at path created new and opened for binary writing, or null with errno set
// (EEXIST when anything at all stands there, a link or a FIFO included).
// The permissions are the ones fopen gives: 0666 less the umask.
std::FILE* create_new_file(const char* path);

// Gives the file at from the name to, replacing whatever file or link stands there
// (never following it); false with errno set.
bool replace_file(const char* from, const char* to);

// True when path names an existing folder (a link to one included).
bool is_folder(const char* path);

// True when path ends in a folder separator of this platform, so that a name can
// follow it directly: '/' everywhere, '\' (never a double-byte character's second
// byte) and a bare drive "C:" on Windows only.
bool ends_in_separator(const char* path);

// How long a name may be after the folder prefix (the folder and its separator)
// so that the whole path is one the platform can open, counted in the units of
// NameChar::units.
unsigned name_room(const char* prefix);

// One character of a file name as the platform reads its bytes.
struct NameChar {
    unsigned bytes;  // 1, or 2 for a double-byte character
    unsigned units;  // what the path limits count: bytes on Linux, UTF-16 units on Windows
    bool readable;   // false for a sequence the platform's code page has no character for
};

// The character at p, with left bytes of the name from p on (left > 0).
// Linux keeps names as bytes, read here as code page 932, where wav2rom's lists
// come from; Windows reads them in its ANSI code page.
NameChar name_char(const char* p, unsigned left);
