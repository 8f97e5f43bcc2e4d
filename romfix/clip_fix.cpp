#include "clip_fix.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "../image/capacity.hpp"
#include "../image/duration.hpp"
#include "../platform/linux_errno.hpp"
#include "../shell/clip_failures.hpp"
#include "../shell/failure.hpp"
#include "../text/romfix_messages.hpp"
#include "aiff_frames.hpp"
#include "au_sizes.hpp"
#include "avr_sizes.hpp"
#include "clip_open.hpp"
#include "console_names.hpp"
#include "converter_door.hpp"
#include "mat4_sizes.hpp"
#include "mat5_sizes.hpp"
#include "mpeg_count.hpp"
#include "near_silence.hpp"
#include "new_wav.hpp"
#include "phase.hpp"
#include "resampler.hpp"
#include "rf64_sizes.hpp"
#include "riff_sizes.hpp"
#include "sound_source.hpp"
#include "w64_sizes.hpp"

namespace romfix {

using shell::fail;

namespace {

// A clip of more samples never passes the converter's capacity check.
constexpr std::uint64_t most_samples = rules::image_capacity;
// A copy takes the file whole, trailing chunks and all: at most this much
// after the data chunk, so that a short header on a huge file is not copied.
constexpr std::uint64_t most_after_data = 0x100000;
// Mono input of one step: with the frames it is mixed from, and the
// resampler's output, well within the cache.
constexpr std::size_t in_block = 0x1000;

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

void copy_clip(const ClipEntry& clip, int fd, const TakenAsIs& as_is, const ClipStamp& before) {
    const char* encoding = as_is.sample_bytes == 1 ? "PCM 8 bit" : "PCM 16 bit";
    std::printf(msg_fix_format, "WAV", encoding, fix_rate, 1u);
    write_copy(clip.out_name, fd, before);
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

// The most input frames a clip that fits the image can have at its rate,
// with a second's margin for the filter: past these it is too long, whatever
// it declares, and a decoder that gives frames past the end is stopped.
std::uint64_t most_frames(std::uint32_t rate) { return most_samples * rate / fix_rate + rate; }

// One frame past the count declared, or past the most, is read: enough to
// tell a clip from one that ends there.
std::uint64_t resample(SoundSource& source, long long declared, SampleSink& out) {
    std::uint64_t most = most_frames(source.rate());
    std::uint64_t limit = declared >= 0 && static_cast<std::uint64_t>(declared) < most
                              ? static_cast<std::uint64_t>(declared) + 1
                              : most + 1;
    Resampler resampler(source.rate(), fix_rate, most_samples, fix_phase);
    std::uint64_t frames = 0;
    while (frames < limit) {
        std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(in_block, limit - frames));
        std::size_t n = source.read_mono(mono_block, want);
        if (n == 0) break;
        frames += n;
        resampler.feed(mono_block, n, out);
    }
    if (frames > most) fail(msg_fix_too_long);
    resampler.feed(nullptr, 0, out);
    return frames;
}

// What the file's own header declares, where romfix knows it: AIFF's COMM
// count, which libsndfile replaces by what the file holds; else libsndfile's
// count, which for an MPEG stream is the stream's own only when it carries one.
struct Declared {
    long long aiff;      // -1 when none
    bool mpeg_counted;   // a Xing or Info frame with its count
};

Declared header_counts(int fd) { return {aiff_frames(fd), mpeg_counts_frames(fd)}; }

long long declared_frames(const Declared& header, const SoundSource& source) {
    if (header.aiff >= 0) return header.aiff;
    return !source.is_mpeg() || header.mpeg_counted ? source.frames() : -1;
}

void check_read(long long declared, std::uint64_t frames) {
    if (declared < 0) return;
    auto count = static_cast<unsigned long long>(declared);
    if (frames > count) fail(msg_fix_frames_over, count);
    if (frames < count) fail(msg_fix_frames_short, count, static_cast<unsigned long long>(frames));
}

// The peak just under full scale, up or down: the dither's step either side
// stays within 16 bits, and the dither is as small as it can be beside the
// clip once wav2rom's level stretch has undone the gain.
double gain_for(float peak) {
    constexpr double most = 32766.0 / 32768.0;
    return peak > 0.0f ? most / static_cast<double>(peak) : 1.0;
}

void put_gain(double gain) {
    char db[32];
    std::snprintf(db, sizeof db, "%+.1f", 20.0 * std::log10(gain));
    if (std::strcmp(db + 1, "0.0") == 0) std::snprintf(db, sizeof db, "0.0");
    std::printf(msg_fix_gain, db);
}

void convert_clip(const ClipEntry& clip, int fd, const ClipStamp& before) {
    check_riff_sizes(fd);
    check_w64_sizes(fd);
    check_au_sizes(fd);
    check_rf64_sizes(fd);
    check_avr_sizes(fd);
    check_mat4_sizes(fd);
    check_mat5_sizes(fd);
    Declared header = header_counts(fd);
    SoundSource source(fd);
    std::printf(msg_fix_format, source.container().c_str(), source.encoding().c_str(), source.rate(),
                source.channels());
    check_declared_length(source);
    long long declared = declared_frames(header, source);
    FixedWav wav(clip.out_name);
    std::uint64_t frames = resample(source, declared, wav);
    if (!(clip_stamp(fd) == before)) fail(msg_fix_changed);
    check_read(declared, frames);
    if (wav.samples() == 0) fail(msg_fix_empty);
    bool pause = is_pause(source.peak(), source.step());
    double gain = pause ? 1.0 : gain_for(wav.peak());
    wav.finish(gain, pause || wav.peak() == 0.0f);
    std::printf(msg_fix_converted, phase_words(fix_phase));
    if (pause) std::fputs(msg_fix_pause, stdout);
    put_time(frames, source.rate(), wav.samples());
    put_gain(gain);
    ++converted_clips;
}

// A clip wav2rom takes as it is is copied, unless it is a pause: that one is
// converted, and so written as digital silence.
void fix_file(const ClipEntry& clip) {
    ClipFile file(clip.name);
    ClipStamp before = clip_stamp(file.fd());
    TakenAsIs as_is = taken_as_is(file.fd(), fix_rate);
    if (copies_whole(as_is, before.size) && !holds_a_pause(file.fd(), as_is)) {
        copy_clip(clip, file.fd(), as_is, before);
        return;
    }
    if (!rewind_clip(file.fd())) fail(msg_fix_copy_read, platform::linux_errno(errno));
    convert_clip(clip, file.fd(), before);
}

}  // namespace

void fix_clip(unsigned number, const ClipEntry& clip) {
    std::printf(msg_fix_clip, number, shown_clip(clip.name).c_str());
    try {
        shell::ClipFailures guard;
        fix_file(clip);
        std::printf(msg_fix_output, shown_list_path(clip.list_path).c_str());
    } catch (const shell::Failure& failure) {
        std::fputs(failure.message.c_str(), stdout);
        ++failed_clips;
    }
    // Each clip's lines reach a redirected report before the next clip is
    // opened, so a run stopped by a signal leaves what it did; a failed
    // write shows at the console's close, which checks the stream.
    static_cast<void>(std::fflush(stdout));
}

}  // namespace romfix
