#include "new_wav.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "../image/bytes.hpp"
#include "../image/wav_header.hpp"
#include "../safe_output/output_file.hpp"
#include "../shell/failure.hpp"
#include "../text/romfix_messages.hpp"
#include "clip_open.hpp"
#include "dither.hpp"
#include "state.hpp"

namespace romfix {

using shell::fail;

namespace {

constexpr std::uint16_t bytes_per_sample = rules::mono16_sample_bytes;
constexpr std::size_t block_samples = 8192;

std::uint8_t out_block[block_samples * bytes_per_sample];

const safe_output::OutputTexts wav_texts = {&msg_fix_wavout_fopen, &msg_fix_wavout_fwrite, &msg_fix_wavout_close,
                               &msg_fix_wavout_rename};

void put_header(std::uint32_t samples) {
    std::uint8_t h[rules::mono16_header_size];
    rules::put_mono16_header(h, fix_rate, samples);
    safe_output::write_output(h, rules::mono16_header_size);
}

// Digital silence stays silent: dither on it would be all wav2rom's level
// stretch has to stretch, into full-scale noise.
void put_samples(const std::vector<float>& samples, double gain) {
    Dither dither;
    double scale = gain * 32768.0;
    bool silent = std::all_of(samples.begin(), samples.end(), [](float v) { return v == 0.0f; });
    for (std::size_t i = 0; i < samples.size();) {
        std::size_t n = 0;
        for (; n < block_samples && i < samples.size(); ++n, ++i) {
            std::int16_t s = silent ? 0 : dither.reduce(samples[i] * scale);
            rules::put_le16(out_block + n * bytes_per_sample, static_cast<std::uint16_t>(s));
        }
        safe_output::write_output(out_block, n * bytes_per_sample);
    }
}

}  // namespace

void write_fixed(const std::string& name, const std::vector<float>& samples, double gain) {
    safe_output::name_output(name.c_str());
    safe_output::open_output(wav_texts);
    put_header(static_cast<std::uint32_t>(samples.size()));
    put_samples(samples, gain);
    safe_output::commit_output();
}

// A read that fails fails the clip, and so does a file that changed while it
// was copied; fail() removes the temporary file. One byte past the size the
// copy began with is read, to tell a file that grew.
void write_copy(const std::string& name, int fd, const ClipStamp& before) {
    if (!rewind_clip(fd)) fail(msg_fix_copy_read, errno);
    safe_output::name_output(name.c_str());
    open_output(wav_texts);
    auto size = static_cast<unsigned long long>(before.size);
    unsigned long long copied = 0;
    while (copied <= size) {
        unsigned long long want = std::min<unsigned long long>(sizeof out_block, size + 1 - copied);
        long got = read_clip(fd, out_block, static_cast<unsigned>(want));
        if (got < 0) fail(msg_fix_copy_read, errno);
        if (got == 0) break;
        safe_output::write_output(out_block, static_cast<std::size_t>(got));
        copied += static_cast<unsigned long long>(got);
    }
    if (copied != size || !(clip_stamp(fd) == before)) fail(msg_fix_changed);
    safe_output::commit_output();
}

}  // namespace romfix
