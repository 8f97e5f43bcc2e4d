// The command line's arguments as the tool's bytes. On wasm each reaches main
// in the paths' byte-preserving encoding (path_coding.hpp): the node variant's
// node_paths.js takes them so from the process, and the page gives names so.
#pragma once

namespace platform {

// Each of the argc arguments read back into its own bytes, in place; on
// every other platform they are left as they are.
void arguments_from_system(int argc, char** argv);

}  // namespace platform
