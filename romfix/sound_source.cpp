#include "sound_source.hpp"

#include <algorithm>
#include <cmath>

#include "../shell/failure.hpp"
#include "../text/romfix_messages.hpp"
#include "clip_open.hpp"
#include "sample_blocks.hpp"

namespace romfix {

using shell::fail;

namespace {

// Interleaved frames of one read: up to this many samples of all channels,
// small enough to stay in the cache while they are mixed and resampled.
constexpr std::size_t read_samples = 0x2000;
float interleaved[read_samples];
std::int16_t interleaved16[read_samples];

// Past these the rate is no recording's: an AIFF of rate 0 reads as 1 Hz, and
// a W64 file of 1.68 GHz would be decoded for hours before its length shows.
constexpr int lowest_rate = 1000;
constexpr int highest_rate = 768000;

// SFE_BAD_FILE of libsndfile: "File does not exist or is not a regular file
// (possibly a pipe?)", which its MP3 reader also gives for a stream cut short.
constexpr int libsndfile_bad_file = 7;

// Of a regular file, a reason that calls it missing or no regular file is
// not true: romfix says what it knows instead.
[[noreturn]] void refuse(bool regular) {
    if (regular && sf_error(nullptr) == libsndfile_bad_file) fail(msg_fix_undecodable);
    fail(msg_fix_refused, sf_strerror(nullptr));
}

std::string format_name(int format) {
    SF_FORMAT_INFO format_info = {};
    format_info.format = format;
    if (sf_command(nullptr, SFC_GET_FORMAT_INFO, &format_info, sizeof format_info) != 0 ||
        !format_info.name) {
        return "?";
    }
    return format_info.name;
}

// The mean of the channels, each scaled before the sum so that no sum of
// finite samples overflows.
void mix(const float* frames, std::size_t n, std::size_t ch, float* mono) {
    const float share = 1.0f / static_cast<float>(ch);
    if (ch == 2) {
        for (std::size_t f = 0; f < n; ++f) mono[f] = frames[2 * f] * share + frames[2 * f + 1] * share;
        return;
    }
    for (std::size_t f = 0; f < n; ++f) {
        float sum = 0.0f;
        for (std::size_t c = 0; c < ch; ++c) sum += frames[f * ch + c] * share;
        mono[f] = sum;
    }
}

// 16-bit samples as they are: their magnitude's maximum, and their mean as
// floats at libsndfile's scale (2^15 to full scale 1), which a sum in
// integers and one multiplication give exactly for one or two channels.
// The maximum of |s| is the larger of the highest and minus the lowest,
// each kept in 16 bits, eight lanes to a vector, where |-32768| would not be.
void mix16(const std::int16_t* frames, std::size_t n, std::size_t ch, float* mono, int& most) {
    std::int16_t high = 0;
    std::int16_t low = 0;
    for (std::size_t k = 0; k < n * ch; ++k) {
        high = std::max(high, frames[k]);
        low = std::min(low, frames[k]);
    }
    most = std::max({most, static_cast<int>(high), -static_cast<int>(low)});
    const float scale = 1.0f / (32768.0f * static_cast<float>(ch));
    if (ch == 2) {
        for (std::size_t f = 0; f < n; ++f) mono[f] = static_cast<float>(frames[2 * f] + frames[2 * f + 1]) * scale;
        return;
    }
    for (std::size_t f = 0; f < n; ++f) {
        int sum = 0;
        for (std::size_t c = 0; c < ch; ++c) sum += frames[f * ch + c];
        mono[f] = static_cast<float>(sum) * scale;
    }
}

}  // namespace

SoundSource::SoundSource(int fd) : info_() {
    // Told first: a failed open closes fd, whatever it was asked.
    bool regular = clip_stamp(fd).regular;
    file_ = sf_open_fd(fd, SFM_READ, &info_, SF_FALSE);
    if (!file_) refuse(regular);
    if (info_.channels <= 0) {
        sf_close(file_);
        fail(msg_fix_refused, "samplerate/channels");
    }
    if (info_.samplerate < lowest_rate || info_.samplerate > highest_rate) {
        sf_close(file_);
        fail(msg_fix_source_rate, static_cast<unsigned>(info_.samplerate));
    }
}

SoundSource::~SoundSource() { sf_close(file_); }  // only read: its close loses nothing

std::string SoundSource::container() const {
    return format_name(info_.format & SF_FORMAT_TYPEMASK);
}

std::string SoundSource::encoding() const {
    return format_name(info_.format & SF_FORMAT_SUBMASK);
}

long long SoundSource::frames() const {
    return info_.frames == SF_COUNT_MAX ? -1 : static_cast<long long>(info_.frames);
}

bool SoundSource::is_mpeg() const { return (info_.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG; }

// libsndfile scales integer samples by 2^(bits - 1) to full scale 1. A-law's
// and mu-law's finest steps, near zero, are 16 and 8 of 16 bits; GSM's 13 bits.
double SoundSource::step() const {
    switch (info_.format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8:
        return 1.0 / 128;
    case SF_FORMAT_PCM_24:
        return 1.0 / 8388608;
    case SF_FORMAT_PCM_32:
        return 1.0 / 2147483648.0;
    case SF_FORMAT_ALAW:
        return 16.0 / 32768;
    case SF_FORMAT_ULAW:
    case SF_FORMAT_GSM610:
        return 8.0 / 32768;
    default:
        return 1.0 / 32768;
    }
}

// The most frames of one read, within the block's room.
std::size_t SoundSource::frames_to_read(std::size_t n) const {
    std::size_t room = read_samples / channels();
    if (room == 0) fail(msg_fix_refused, "channels");
    return n < room ? n : room;
}

void SoundSource::check_read(sf_count_t got) {
    if (got < 0 || sf_error(file_) != SF_ERR_NO_ERROR) fail(msg_fix_read, sf_strerror(file_));
}

// 16-bit PCM, the most common source by far, is read as it is: libsndfile's
// conversion to float costs more than the mix.
std::size_t SoundSource::read_mono16(float* mono, std::size_t n) {
    sf_count_t got = sf_readf_short(file_, interleaved16, static_cast<sf_count_t>(frames_to_read(n)));
    check_read(got);
    auto frames = static_cast<std::size_t>(got);
    int most = 0;
    mix16(interleaved16, frames, channels(), mono, most);
    peak_ = std::fmax(peak_, most / 32768.0);
    return frames;
}

// Any other encoding as floats; a mono file is read straight into mono.
std::size_t SoundSource::read_mono(float* mono, std::size_t n) {
    if ((info_.format & SF_FORMAT_SUBMASK) == SF_FORMAT_PCM_16) return read_mono16(mono, n);
    std::size_t ch = channels();
    std::size_t want = frames_to_read(n);
    float* read = ch == 1 ? mono : interleaved;
    sf_count_t got = sf_readf_float(file_, read, static_cast<sf_count_t>(want));
    check_read(got);
    auto frames = static_cast<std::size_t>(got);
    peak_ = std::fmax(peak_, static_cast<double>(finite_peak(read, frames * ch)));
    if (ch > 1) mix(interleaved, frames, ch, mono);
    return frames;
}

}  // namespace romfix
