// wav2rom's console: its texts, the same Japanese in every locale, in the
// console's encoding as the shell chooses it for every tool (code page 932
// unless the console is UTF-8, WAV2ROM_CONSOLE overriding); on a UTF-8
// console the names in its lines shown as output/console_names.hpp says.
#pragma once

// Opens the console and turns the texts, and the way names and failures are
// printed, to its choice; before any text is taken.
void take_console();
