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

// A path the system gave back (realpath) made its bytes again, in place: on
// wasm decoded, elsewhere left as it is.
void path_from_system(char* path);

}  // namespace platform
