// rom2wav on its console: the encoding chosen once for the run and, in UTF-8,
// the WAV files' names shown in the one reading that every name of the script
// allows (script_names, fed in the script's first reading, as for the page).
#pragma once
#include <string>

#include "../shell/console.hpp"

namespace rom2wav {

// Turns rom2wav's texts, and its way of showing names, to the console's choice.
void take_console(const shell::ConsoleChoice& choice);

// The path of the WAV file being written as this console shows it: as it is
// in code page 932; in UTF-8 its name read as the script's names read, every
// byte that reads as no character (and, where the names read as neither
// encoding, every byte beyond ASCII) by its number, a hidden character by its
// code point.
std::string console_path();

}  // namespace rom2wav
