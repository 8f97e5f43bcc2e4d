// A path as the system's calls take it: on wasm its byte-preserving encoding
// (path_coding.hpp), elsewhere the very pointer it was made from. Each call
// that hands a path of the user's to the system takes it through one.
#pragma once

#ifdef __EMSCRIPTEN__
#include <climits>

#include "path_coding.hpp"
#endif

namespace platform {

class SystemPath {
public:
    explicit SystemPath(const char* path);
    SystemPath(const SystemPath&) = delete;
    SystemPath& operator=(const SystemPath&) = delete;
    const char* c_str() const;

private:
#ifdef __EMSCRIPTEN__
    // A longer path is encoded only to PATH_MAX bytes: still too long, the
    // system refuses it as it refuses the whole (ENAMETOOLONG).
    char code_[PATH_MAX * path_code_max + 1];
#else
    const char* path_;
#endif
};

// The bytes of a path the system gave back (realpath, readlink, a folder's
// names), at out (room for strlen(given) + 1): on wasm decoded, elsewhere copied.
void path_from_system(const char* given, char* out);

}  // namespace platform
