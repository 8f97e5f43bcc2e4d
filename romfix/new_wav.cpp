#include "new_wav.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "../image/bytes.hpp"
#include "../image/wav_header.hpp"
#include "../platform/linux_errno.hpp"
#include "../safe_output/output_file.hpp"
#include "../shell/failure.hpp"
#include "../text/romfix_messages.hpp"
#include "clip_open.hpp"
#include "dither.hpp"
#include "sample_blocks.hpp"
#include "state.hpp"

namespace romfix {

using shell::fail;

namespace {

constexpr std::uint16_t bytes_per_sample = rules::mono16_sample_bytes;
constexpr std::size_t block_samples = 8192;

// A clip of up to a minute at 8000 is held here, and only a longer one is
// spilled: a short clip's temporary is written once, and a run's memory stays
// bounded whatever the clip.
constexpr std::size_t held_samples = 0x80000;

std::uint8_t out_block[block_samples * bytes_per_sample];
float float_block[block_samples];
std::int16_t reduced[block_samples];
float held[held_samples];

const safe_output::OutputTexts wav_texts = {&msg_fix_wavout_fopen, &msg_fix_wavout_fwrite, &msg_fix_wavout_close,
                               &msg_fix_wavout_rename};

void put_header(std::uint32_t samples) {
    std::uint8_t h[rules::mono16_header_size];
    rules::put_mono16_header(h, fix_rate, samples);
    safe_output::seek_output(0);
    safe_output::write_output(h, rules::mono16_header_size);
}

long float_at(std::uint64_t sample) {
    return static_cast<long>(rules::mono16_header_size + sample * sizeof(float));
}

long pcm_at(std::uint64_t sample) {
    return static_cast<long>(rules::mono16_header_size + sample * bytes_per_sample);
}

}  // namespace

FixedWav::FixedWav(const std::string& name) {
    safe_output::name_output(name.c_str());
    safe_output::open_output(wav_texts);
}

// The held samples go first, behind room for the header, once a block no
// longer fits beside them.
void FixedWav::take(const float* samples, std::size_t n) {
    peak_ = std::max(peak_, block_peak(samples, n));
    if (!spilled_ && samples_ + n <= held_samples) {
        std::copy(samples, samples + n, held + samples_);
    } else {
        if (!spilled_) {
            std::uint8_t room[rules::mono16_header_size] = {};
            safe_output::write_output(room, sizeof room);
            safe_output::write_output(held, static_cast<std::size_t>(samples_) * sizeof(float));
            spilled_ = true;
        }
        safe_output::write_output(samples, n * sizeof(float));
    }
    samples_ += n;
}

// Spilled, each block of 16-bit samples lands before the floats not yet
// read, as it takes half their bytes. Digital silence stays silent: dither
// on it would be all wav2rom's level stretch has to stretch, into
// full-scale noise.
void FixedWav::finish(double gain, bool silent) {
    Dither dither;
    double scale = gain * 32768.0;
    put_header(static_cast<std::uint32_t>(samples_));
    for (std::uint64_t i = 0; i < samples_;) {
        std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(block_samples, samples_ - i));
        const float* from = spilled_ ? float_block : held + i;
        if (spilled_ && !silent) {
            safe_output::seek_output(float_at(i));
            safe_output::read_output(float_block, n * sizeof(float));
        }
        if (silent) {
            std::fill(reduced, reduced + n, std::int16_t{0});
        } else {
            dither.reduce(from, scale, n, reduced);
        }
        for (std::size_t k = 0; k < n; ++k) {
            rules::put_le16(out_block + k * bytes_per_sample, static_cast<std::uint16_t>(reduced[k]));
        }
        if (spilled_) safe_output::seek_output(pcm_at(i));
        safe_output::write_output(out_block, n * bytes_per_sample);
        i += n;
    }
    if (spilled_) safe_output::cut_output(pcm_at(samples_));
    safe_output::commit_output();
}

// A read that fails fails the clip, and so does a file that changed while it
// was copied; fail() removes the temporary file. One byte past the size the
// copy began with is read, to tell a file that grew.
void write_copy(const std::string& name, int fd, const ClipStamp& before) {
    if (!rewind_clip(fd)) fail(msg_fix_copy_read, platform::linux_errno(errno));
    safe_output::name_output(name.c_str());
    open_output(wav_texts);
    auto size = static_cast<unsigned long long>(before.size);
    unsigned long long copied = 0;
    while (copied <= size) {
        unsigned long long want = std::min<unsigned long long>(sizeof out_block, size + 1 - copied);
        long got = read_clip(fd, out_block, static_cast<unsigned>(want));
        if (got < 0) fail(msg_fix_copy_read, platform::linux_errno(errno));
        if (got == 0) break;
        safe_output::write_output(out_block, static_cast<std::size_t>(got));
        copied += static_cast<unsigned long long>(got);
    }
    if (copied != size || !(clip_stamp(fd) == before)) fail(msg_fix_changed);
    safe_output::commit_output();
}

}  // namespace romfix
