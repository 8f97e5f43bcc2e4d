// Whether a path names anything at all, looked up without opening it.
#pragma once

namespace romplan {

// A link counts, whatever it points to: a command that writes there replaces it.
bool file_exists(const char* path);

}  // namespace romplan
