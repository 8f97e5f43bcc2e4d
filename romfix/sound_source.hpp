// A clip as libsndfile reads it: its format, and its frames mixed to mono.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include <sndfile.h>

namespace romfix {

class SoundSource {
public:
    // Opens the file on fd (left open when this goes) or fails the clip
    // with libsndfile's reason (romfix's own words for a regular file where
    // that reason would call it missing or no regular file), or when the rate
    // it declares is outside 1000 to 768,000 Hz.
    explicit SoundSource(int fd);
    ~SoundSource();
    SoundSource(const SoundSource&) = delete;
    SoundSource& operator=(const SoundSource&) = delete;

    // libsndfile's names of the container and of the encoding.
    std::string container() const;
    std::string encoding() const;
    std::uint32_t rate() const { return static_cast<std::uint32_t>(info_.samplerate); }
    unsigned channels() const { return static_cast<unsigned>(info_.channels); }
    // The frames the file says it holds; negative when it does not say.
    long long frames() const;
    // Whether the file is an MPEG audio stream, whose frames() is mpg123's
    // estimate unless the stream carries its own count.
    bool is_mpeg() const;
    // One step of the source's own resolution, full scale being 1: that of
    // its integer samples, or of 16 bits for a float or lossy encoding.
    double step() const;
    // The largest magnitude of any channel's sample read so far.
    double peak() const { return peak_; }

    // Reads up to n frames mixed to mono (the mean of the channels) into mono;
    // the count, 0 at the end. A failed read fails the clip.
    std::size_t read_mono(float* mono, std::size_t n);

private:
    std::size_t frames_to_read(std::size_t n) const;
    void check_read(sf_count_t got);
    std::size_t read_mono16(float* mono, std::size_t n);

    SNDFILE* file_;
    SF_INFO info_;
    double peak_ = 0;
};

}  // namespace romfix
