/*
 * Runs one channel through libsoxr block by block: feed checks each block against the limit on
 * output, makes it finite and hands it to the sink, until a call with n = 0 drains the filter.
 */
#include "resampler.hpp"

#include "../shell/failure.hpp"
#include "../text/romfix_messages.hpp"
#include "sample_blocks.hpp"

namespace romfix {

using shell::fail;

namespace {

// Small enough to stay in the first-level cache with the block read.
constexpr std::size_t out_block = 0x1000;
// Shared by every Resampler and overwritten by the next block, so a sink must use the samples
// before take returns.
float out_samples[out_block];

}  // namespace

Resampler::Resampler(std::uint32_t from, std::uint32_t to, std::uint64_t most, Phase phase)
    : most_(most) {
    soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
    soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, SOXR_LINEAR_PHASE);
    quality.phase_response = phase_response(phase);
    quality.passband_end = passband_end;
    quality.stopband_begin = stopband_begin;
    soxr_error_t error = nullptr;
    soxr_ = soxr_create(from, to, 1, &error, &io, &quality, nullptr);
    if (error) fail(msg_fix_resampler, error);
}

Resampler::~Resampler() { soxr_delete(soxr_); }

void Resampler::feed(const float* in, std::size_t n, SampleSink& sink) {
    std::size_t taken = 0;
    for (;;) {
        std::size_t used = 0;
        std::size_t made = 0;
        soxr_error_t error = soxr_process(soxr_, n == 0 ? nullptr : in + taken, n - taken, &used,
                                          out_samples, out_block, &made);
        if (error) fail(msg_fix_resampler, error);
        // Compared by subtraction, which cannot wrap as made_ never passes most_.
        if (made > most_ - made_) fail(msg_fix_too_long);
        made_ += made;
        // Input near the end of the float range can overflow the filter's sums.
        keep_finite(out_samples, made);
        sink.take(out_samples, made);
        taken += used;
        // A full block of 4096 may leave more output waiting, so the loop goes on; a flush ends
        // only when nothing comes.
        if (n == 0 ? made == 0 : taken == n && made < out_block) return;
    }
}

}  // namespace romfix
