// A path as one word of the shell this build's commands are for: a POSIX
// shell on Linux, PowerShell on Windows (cmd.exe has no quoting that holds
// every name). Only for a name that name_printable() accepts.
#pragma once
#include <string>

namespace names {

std::string shell_quoted(const std::string& path);

// A path the console does not show as its own bytes, as one word that the
// build's shell turns back into those bytes: in a POSIX shell
// "$(printf '\NNN...')", each byte beyond the plain ones an octal escape
// (dash, as sh, has no $'...'). Empty where the shell cannot be given them so:
// PowerShell takes every argument through UTF-16, so bytes that are no
// character of the ANSI code page cannot be named, and a command substitution
// drops the line feeds that end its output.
std::string shell_spelled(const std::string& path);

// The path as one word: quoted where shown_as_itself, else spelled; empty
// where neither can name it.
std::string shell_word(const std::string& path, bool shown_as_itself);

// Text of any characters as one PowerShell expression of ASCII alone, which
// PowerShell makes into that text whatever the console's code page:
// (''+'ab'+[char]0x97F3+[char]::ConvertFromUtf32(0x1F600)), the printable
// ASCII runs quoted, every other character by its code point.
std::string powershell_built(const std::u32string& text);

}  // namespace names
