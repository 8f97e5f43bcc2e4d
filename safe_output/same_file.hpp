// Whether two names on the command line are one file, so that a slip of the
// hand cannot empty the list or mix the two outputs.
#pragma once
#include <cstdio>

namespace safe_output {

// True when path names the very regular file that fp has open: the same device
// and inode (on Windows, the same volume and file index), through any link.
// Devices are never compared: /dev/null may take both outputs.
bool same_regular_file(std::FILE* fp, const char* path);

// What a name stands for on its device: the device and inode (on Windows, the
// volume and file index).
struct FileId {
    unsigned long long device;
    unsigned long long index;
    bool operator<(const FileId& o) const { return device != o.device ? device < o.device : index < o.index; }
};

// The identity of the file path names, through any link; false when nothing
// stands there (or it cannot be told).
bool file_id(const char* path, FileId& id);

// The identity of the name itself, a link not followed, as a rename over the
// name would replace it; Windows follows the link as file_id does.
bool entry_id(const char* path, FileId& id);

}  // namespace safe_output
