/*
 * On wasm, decodes each argument after argv[0] over its own storage; elsewhere it does nothing.
 */
#include "arguments.hpp"

#ifdef __EMSCRIPTEN__
#include "path_coding.hpp"
#endif

namespace platform {

#ifdef __EMSCRIPTEN__

void arguments_from_system(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) decoded_path(argv[i], argv[i]);
}

#else

void arguments_from_system(int, char**) {}

#endif

}  // namespace platform
