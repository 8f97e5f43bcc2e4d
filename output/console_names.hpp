// wav2rom's names on its console. On a code page 932 console a name is its
// own bytes, as it always was: the console line is a byte copy of the script
// line. On a UTF-8 console each name is shown as the other tools show it,
// decided name by name as it comes, with no reading ahead: as itself when it
// is UTF-8, turned to UTF-8 when it is code page 932, each byte beyond ASCII
// by its number otherwise; a control or a hidden character in its visible form.
#pragma once

namespace rules {
struct ScriptLine;  // image/script_line.hpp
}

// From here on the names are shown for a UTF-8 console, in the script lines'
// copies and in the failures' messages.
void show_names_in_utf8();

// The console's copy of the line of the clip named name.
void put_console_script_line(const rules::ScriptLine& line, const char* name);

// A failure's message, its name (the list's, an output's, the WAV file's)
// shown so, then the end of the run: the failure handler of a UTF-8 console.
[[noreturn]] void print_failure_with_name(const char* message);
