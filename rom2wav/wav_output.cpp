/*
 * Writes the current clip as a WAV file and feeds the same samples to the waveform, so the clip is
 * converted once for both. The clip values and the output's name must be set before put_wav runs.
 */
#include "wav_output.hpp"

#include <cstdint>
#include <cstring>

#include "../text/rom2wav_messages.hpp"
#include "../image/bytes.hpp"
#include "../image/scale.hpp"
#include "../image/wav_header.hpp"
#include "clip.hpp"
#include "../safe_output/output_file.hpp"
#include "state.hpp"
#include "waveform.hpp"

namespace rom2wav {

namespace {

constexpr std::uint16_t bytes_per_sample = rules::mono16_sample_bytes;
constexpr std::uint32_t block_samples = 8192;

std::uint8_t out_block[block_samples * bytes_per_sample];

const safe_output::OutputTexts wav_texts = {&msg_wavout_fopen, &msg_wavout_fwrite, &msg_wavout_close, &msg_wavout_rename};

void put_header() {
    std::uint8_t h[rules::mono16_header_size];
    rules::put_mono16_header(h, clip_rate, clip_samples);
    safe_output::write_output(h, rules::mono16_header_size);
}

// The stored value minus 0x8000, as two's complement bits, is the signed sample.
void put_samples() {
    // Goes block by block: 20000 samples leave as 8192, 8192 and 3616; a clip of none leaves the
    // header alone.
    for (std::uint32_t i = 0; i < clip_samples;) {
        std::uint32_t n = 0;
        for (; n < block_samples && i < clip_samples; ++n, ++i) {
            // The cast wraps to 16 bits: 0x0000 becomes 0x8000 (-32768), 0xFFFF becomes 0x7FFF
            // (32767).
            rules::put_le16(out_block + n * bytes_per_sample,
                     static_cast<std::uint16_t>(clip_sample(i) - rules::scale_middle));
        }
        add_to_waveform(out_block, n);
        safe_output::write_output(out_block, n * bytes_per_sample);
    }
}

}  // namespace

// start_waveform lays out the columns that put_samples fills, and end_waveform closes the last
// one.
void put_wav() {
    safe_output::open_output(wav_texts);
    put_header();
    start_waveform();
    put_samples();
    end_waveform();
    safe_output::commit_output();
}

}  // namespace rom2wav
