// One clip as a mono 16-bit PCM WAV file.
#pragma once

namespace rom2wav {

// Writes the current line's clip to out_fname at its rate, replacing any file or
// link there.
void put_wav();

}  // namespace rom2wav
