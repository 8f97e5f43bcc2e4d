// A path as one word of the shell this build's commands are for: a POSIX
// shell on Linux, PowerShell on Windows (cmd.exe has no quoting that holds
// every name). Only for a name that name_printable() accepts.
#pragma once
#include <string>

namespace names {

std::string shell_quoted(const std::string& path);

}  // namespace names
