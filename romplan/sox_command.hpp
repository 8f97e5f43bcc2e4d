// The sox commands romplan suggests for what romfix cannot read, quoted for
// the shell this build's commands are for (see shell_quote.hpp), the output
// beside the input as NAME_RATE.wav. A name that does not show as it is gets
// no command: the line says to rename the file instead.
#pragma once

namespace romplan {

// Whether the fix command can help: sox reads the file's kind and it holds sound.
bool sox_can_fix();

// The command that turns the listed file (of a kind sox reads, see
// sox_type()) into one the converter accepts: 16-bit signed PCM, mono when it
// has more than two channels or its channels are not known, resampled to
// exactly RATE; and a note when its output would replace a file. Its output's
// name is one the list never gives, decided once the list has passed
// (held_report.hpp).
void put_fix_command();

}  // namespace romplan
