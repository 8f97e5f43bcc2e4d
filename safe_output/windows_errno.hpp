// The errno of a Windows error code, for the calls this library makes itself
// beside msvcrt's: as msvcrt maps the codes for its own calls.
#pragma once

namespace safe_output {

#ifdef _WIN32

int errno_of_windows(unsigned long error);

#endif

}  // namespace safe_output
