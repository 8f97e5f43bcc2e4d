// How long a file name may be where the tools write files.
#pragma once

namespace names {

// Bytes of one name (one part of a path), on every file system the tools write to.
constexpr unsigned max_file_name = 255;

}  // namespace names
