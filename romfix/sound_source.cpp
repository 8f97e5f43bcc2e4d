#include "sound_source.hpp"

#include <cmath>

#include "../shell/failure.hpp"
#include "../text/romfix_messages.hpp"

namespace romfix {

using shell::fail;

namespace {

// Interleaved frames of one read: up to this many samples of all channels.
constexpr std::size_t read_samples = 0x10000;
float interleaved[read_samples];

std::string format_name(int format) {
    SF_FORMAT_INFO format_info = {};
    format_info.format = format;
    if (sf_command(nullptr, SFC_GET_FORMAT_INFO, &format_info, sizeof format_info) != 0 ||
        !format_info.name) {
        return "?";
    }
    return format_info.name;
}

// A float file may hold infinities and NaNs: silence in their place keeps the
// peak and the filter finite.
float finite_or_zero(double v) { return std::isfinite(v) ? static_cast<float>(v) : 0.0f; }

}  // namespace

SoundSource::SoundSource(int fd) : info_() {
    file_ = sf_open_fd(fd, SFM_READ, &info_, SF_FALSE);
    if (!file_) fail(msg_fix_refused, sf_strerror(nullptr));
    if (info_.samplerate <= 0 || info_.channels <= 0) {
        sf_close(file_);
        fail(msg_fix_refused, "samplerate/channels");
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

std::size_t SoundSource::read_mono(float* mono, std::size_t n) {
    std::size_t ch = channels();
    std::size_t room = read_samples / ch;
    if (room == 0) fail(msg_fix_refused, "channels");
    std::size_t want = n < room ? n : room;
    sf_count_t got = sf_readf_float(file_, interleaved, static_cast<sf_count_t>(want));
    if (got < 0 || sf_error(file_) != SF_ERR_NO_ERROR) fail(msg_fix_read, sf_strerror(file_));
    for (sf_count_t f = 0; f < got; ++f) {
        double sum = 0;
        for (std::size_t c = 0; c < ch; ++c) sum += finite_or_zero(interleaved[f * ch + c]);
        mono[f] = finite_or_zero(sum / static_cast<double>(ch));
    }
    return static_cast<std::size_t>(got);
}

}  // namespace romfix
