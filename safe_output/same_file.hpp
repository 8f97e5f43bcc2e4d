// Whether two names on the command line are one file, so that a slip of the
// hand cannot empty the list or mix the two outputs.
#pragma once
#include <cstdio>

namespace safe_output {

// True when path names the very regular file that fp has open: the same device
// and inode (on Windows, the same volume and file index), through any link.
// Devices are never compared: /dev/null may take both outputs.
bool same_regular_file(std::FILE* fp, const char* path);

}  // namespace safe_output
