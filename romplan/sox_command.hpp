// The sox commands romplan suggests, for a POSIX shell or PowerShell: each
// path in single quotes, the output beside the input as NAME_fixed.wav.
#pragma once
#include <string>

// Whether fix_command() can help: sox reads the file's kind and it holds sound.
bool sox_can_fix();

// Turns the listed file (of a kind sox reads, see sox_type()) into one the
// converter accepts: 16-bit signed PCM, mono when it has more than two
// channels or its channels are not known, resampled to exactly RATE.
std::string fix_command();

// Resamples the listed WAV file to exactly RATE, leaving the rest as it is.
std::string resample_command();
