/*
 * Prepares a path for a system call: on wasm encoded into the object's own array, elsewhere kept
 * as the caller's pointer, whose string must then outlive the object.
 */
#include "system_path.hpp"

#include <cstring>

namespace platform {

#ifdef __EMSCRIPTEN__

SystemPath::SystemPath(const char* path) {
    std::size_t len = std::strlen(path);
    encoded_path(path, len < PATH_MAX ? len : PATH_MAX, code_);
}

const char* SystemPath::c_str() const { return code_; }

void path_from_system(char* path) { decoded_path(path, path); }

#else

SystemPath::SystemPath(const char* path) : path_(path) {}

const char* SystemPath::c_str() const { return path_; }

void path_from_system(char*) {}

#endif

}  // namespace platform
