// A path split into its folder, its last part, and the last part's stem and
// extension, walked by character so that a code page 932 second byte 0x5C is
// never taken for a backslash.
#pragma once
#include <cstddef>
#include <string>

namespace names {

// Which bytes end a folder.
enum class Separators {
    posix,    // '/'
    windows,  // '/', '\' and a drive's ':'
    either,   // '/' and '\': a list or a script that may come from either platform
};

// The separators of the platform this build runs on.
#ifdef _WIN32
constexpr Separators platform_separators = Separators::windows;
#else
constexpr Separators platform_separators = Separators::posix;
#endif

// The bytes of the character at p, with left > 0 bytes from p on, as the
// path's encoding reads them (cp932_step, utf8_step, or the platform's).
using CharStep = unsigned (*)(const char* p, std::size_t left);

// The reading of a path taken alone, as name_in_utf8() decides it.
CharStep step_of(const std::string& path);

// Offsets into the path: the folder is [0, name_at) with its separator, the
// last part [name_at, end), its stem [name_at, dot_at) and its extension,
// the dot included, [dot_at, end). A dot that starts the last part (".wav")
// starts no extension.
struct PathParts {
    std::size_t name_at;
    std::size_t dot_at;
};

PathParts path_parts(const char* path, std::size_t len, CharStep step, Separators separators);

// The last part of the path.
std::string last_part(const std::string& path, CharStep step, Separators separators);

// The last part without its extension.
std::string stem(const std::string& path, CharStep step, Separators separators);

// The path without its extension.
std::string without_extension(const std::string& path, CharStep step, Separators separators);

}  // namespace names
