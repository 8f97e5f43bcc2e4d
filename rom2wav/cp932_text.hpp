// Names from the script, code page 932 bytes on the users' machines, as UTF-8.
#pragma once
#include <string>

namespace rom2wav {

// The platform's own converter of the whole code page decodes the bytes; each
// byte that starts no valid character becomes U+FFFD, so nothing is dropped.
std::string cp932_to_utf8(const std::string& bytes);

}  // namespace rom2wav
