// What one name of the WAV list can be.
#pragma once

// The longest WAV path the list gives: what one read of a list line holds.
constexpr unsigned max_wav_name = 254;
