// The name of a clip's WAV file, made from the untrusted path in its comment.
#pragma once

namespace rom2wav {

// Names the output NNN_name.wav in the folder: NNN the clip's line number, name
// the comment path's last part with its characters kept but for ASCII other than
// A-Z a-z 0-9 . - _ (made '_'), shortened to fit, ".wav" kept or added at its end.
void make_wav_name();

}  // namespace rom2wav
