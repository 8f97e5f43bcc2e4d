// The new clip files, written through the safe output files.
#pragma once
#include <string>
#include <vector>

#include "clip_open.hpp"

namespace romfix {

// Writes samples (full scale at +-1) times gain, dithered to 16 bits, as a mono
// PCM WAV file at the rate, with a 16-byte fmt chunk and a data chunk only.
void write_fixed(const std::string& name, const std::vector<float>& samples, double gain);

// Copies the file on fd, from its start, byte for byte: exactly the size of
// before, the file's stamp when it was opened, or the clip fails unwritten.
void write_copy(const std::string& name, int fd, const ClipStamp& before);

}  // namespace romfix
