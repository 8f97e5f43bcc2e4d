// The new clip files, written through the safe output files.
#pragma once
#include <cstdint>
#include <string>

#include "clip_open.hpp"
#include "resampler.hpp"

namespace romfix {

// A converted clip, written as a mono 16-bit PCM WAV file (a 16-byte fmt
// chunk and a data chunk only) at the rate once its peak is known. A short
// clip is held in memory as floats; a longer one is never held whole: its
// resampled samples are spilled as floats into its one temporary file as
// they come, then read back, dithered to 16 bits and written in place over
// them, and the file is cut to its size. A failure before finish() removes
// the temporary, as a signal does.
class FixedWav : public SampleSink {
public:
    explicit FixedWav(const std::string& name);
    FixedWav(const FixedWav&) = delete;
    FixedWav& operator=(const FixedWav&) = delete;

    void take(const float* samples, std::size_t n) override;

    std::uint64_t samples() const { return samples_; }
    // The largest magnitude of the samples taken.
    float peak() const { return peak_; }

    // The samples times gain, dithered; all zeros when silent.
    void finish(double gain, bool silent);

private:
    std::uint64_t samples_ = 0;
    float peak_ = 0.0f;
    bool spilled_ = false;
};

// Copies the file on fd, from its start, byte for byte: exactly the size of
// before, the file's stamp when it was opened, or the clip fails unwritten.
void write_copy(const std::string& name, int fd, const ClipStamp& before);

}  // namespace romfix
