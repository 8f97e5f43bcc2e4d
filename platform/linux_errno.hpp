// errno as Linux numbers it, for every message that prints one: the tests and
// the users compare them with a native run's.
#pragma once

namespace platform {

// The Linux number of the error err. On Linux err itself, and on Windows too,
// whose messages keep its C library's own numbers; emscripten numbers its
// errors as WASI does (ENOENT 44), so there every errno its <errno.h> defines
// is given its Linux number, and any other err itself.
int linux_errno(int err);

}  // namespace platform
