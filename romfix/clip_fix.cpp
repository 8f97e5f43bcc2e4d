#include "clip_fix.hpp"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "../image/capacity.hpp"
#include "../image/duration.hpp"
#include "../names/shown_name.hpp"
#include "../shell/failure.hpp"
#include "../text/romfix_messages.hpp"
#include "clip_open.hpp"
#include "converter_door.hpp"
#include "new_wav.hpp"
#include "resampler.hpp"
#include "riff_sizes.hpp"
#include "sound_source.hpp"

namespace romfix {

using shell::fail;

namespace {

// A clip of more samples never passes the converter's capacity check.
constexpr std::uint64_t most_samples = rules::image_capacity;
// A copy takes the file whole, trailing chunks and all: at most this much
// after the data chunk, so that a short header on a huge file is not copied.
constexpr std::uint64_t most_after_data = 0x100000;
constexpr std::size_t in_block = 8192;

float mono_block[in_block];

class ClipFile {
public:
    explicit ClipFile(const std::string& name) : fd_(open_clip(name)) {}
    ~ClipFile() { close_clip(fd_); }
    ClipFile(const ClipFile&) = delete;
    ClipFile& operator=(const ClipFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

void put_time(std::uint64_t before, std::uint32_t from, std::uint64_t after) {
    std::uint64_t ms_before = rules::rounded_ms(before, from);
    std::uint64_t ms_after = rules::rounded_ms(after, fix_rate);
    std::printf(msg_fix_time, static_cast<unsigned>(ms_before / 1000),
                static_cast<unsigned>(ms_before % 1000), static_cast<unsigned long long>(before),
                from, static_cast<unsigned>(ms_after / 1000), static_cast<unsigned>(ms_after % 1000),
                static_cast<unsigned>(after), fix_rate);
}

// The rest of the file after its data chunk, within bounds: a file cut inside
// its data, or far longer than it, goes through libsndfile instead.
bool copies_whole(const TakenAsIs& as_is, long long size) {
    return as_is.taken && as_is.samples > 0 && as_is.samples <= most_samples && size >= 0 &&
           static_cast<std::uint64_t>(size) >= as_is.data_end &&
           static_cast<std::uint64_t>(size) - as_is.data_end <= most_after_data;
}

void copy_clip(const ClipEntry& clip, int fd, const TakenAsIs& as_is) {
    const char* encoding = as_is.sample_bytes == 1 ? "PCM 8 bit" : "PCM 16 bit";
    std::printf(msg_fix_format, "WAV", encoding, fix_rate, 1u);
    write_copy(clip.out_name, fd);
    std::fputs(msg_fix_copied, stdout);
    put_time(as_is.samples, fix_rate, as_is.samples);
    std::printf(msg_fix_gain, "0.0");
    ++copied_clips;
}

// Checked before a sample is read: the frames the file declares, at the new rate.
void check_declared_length(const SoundSource& source) {
    if (source.frames() < 0) return;
    long double after = static_cast<long double>(source.frames()) * fix_rate / source.rate();
    if (after > static_cast<long double>(most_samples) + 1) fail(msg_fix_too_long);
}

std::uint64_t resample(SoundSource& source, std::vector<float>& out) {
    Resampler resampler(source.rate(), fix_rate, most_samples);
    std::uint64_t frames = 0;
    while (std::size_t n = source.read_mono(mono_block, in_block)) {
        frames += n;
        resampler.feed(mono_block, n, out);
    }
    resampler.feed(nullptr, 0, out);
    if (out.empty()) fail(msg_fix_empty);
    return frames;
}

// Down just enough that the dither's step either side stays within 16 bits.
double gain_for(const std::vector<float>& samples) {
    double peak = 0;
    for (float v : samples) peak = std::fmax(peak, std::fabs(static_cast<double>(v)));
    constexpr double most = 32766.0 / 32768.0;
    return peak > most ? most / peak : 1.0;
}

void put_gain(double gain) {
    char db[32];
    if (gain == 1.0) {
        std::snprintf(db, sizeof db, "0.0");
    } else {
        std::snprintf(db, sizeof db, "%.1f", 20.0 * std::log10(gain));
    }
    std::printf(msg_fix_gain, db);
}

void convert_clip(const ClipEntry& clip, int fd) {
    check_riff_sizes(fd);
    SoundSource source(fd);
    std::printf(msg_fix_format, source.container().c_str(), source.encoding().c_str(), source.rate(),
                source.channels());
    check_declared_length(source);
    std::vector<float> samples;
    std::uint64_t frames = resample(source, samples);
    double gain = gain_for(samples);
    write_fixed(clip.out_name, samples, gain);
    std::fputs(msg_fix_converted, stdout);
    put_time(frames, source.rate(), samples.size());
    put_gain(gain);
    ++converted_clips;
}

void fix_file(const ClipEntry& clip) {
    ClipFile file(clip.name);
    TakenAsIs as_is = taken_as_is(file.fd(), fix_rate);
    long long size = clip_size(file.fd());
    if (copies_whole(as_is, size)) {
        copy_clip(clip, file.fd(), as_is);
        return;
    }
    if (!rewind_clip(file.fd())) fail(msg_fix_copy_read, errno);
    convert_clip(clip, file.fd());
}

}  // namespace

void fix_clip(unsigned number, const ClipEntry& clip) {
    std::printf(msg_fix_clip, number, names::console_shown(clip.name).c_str());
    try {
        shell::ClipFailures guard;
        fix_file(clip);
        std::printf(msg_fix_output, names::console_shown(clip.list_path).c_str());
    } catch (const shell::Failure& failure) {
        std::fputs(failure.message.c_str(), stdout);
        ++failed_clips;
    }
}

}  // namespace romfix
