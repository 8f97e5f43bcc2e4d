// A name on a console of either encoding: its visible form (shown_name.hpp)
// in the console's own bytes, so that every line a tool prints reads there.
// A character goes over converted where the console's encoding holds it,
// and as the numbers of its bytes, <0xNN>, where it does not.
#pragma once
#include <string>

#include "name_coding.hpp"

namespace names {

// How a console reads a name of a list whose names all allow list_coding:
// so, but for the Windows build's code page 932 console, where each name is
// read alone, as the ANSI code page gives it to every program.
NameCoding console_reading(NameCoding list_coding, bool console_utf8, const std::string& name);

// Text in the coding given (visible forms being ASCII) turned to the
// console's encoding into out. False only when the converter fails, its
// errno in error.
bool to_console(const std::string& text, NameCoding coding, bool console_utf8, std::string& out, int& error);

// The name, read as coding says, as that console shows it.
bool console_name(const std::string& name, NameCoding coding, bool console_utf8, std::string& out, int& error);

// Whether that console shows the name as its own bytes, every character of
// it as itself: only such a name is repeated raw, or quoted in a command.
bool console_shows_itself(const std::string& name, NameCoding coding, bool console_utf8);

}  // namespace names
