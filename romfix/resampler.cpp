#include "resampler.hpp"

#include <cmath>

#include "../shell/failure.hpp"
#include "../text/romfix_messages.hpp"

namespace romfix {

using shell::fail;

namespace {

constexpr std::size_t out_block = 0x4000;
float out_samples[out_block];

}  // namespace

Resampler::Resampler(std::uint32_t from, std::uint32_t to, std::size_t most) : most_(most) {
    soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
    soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, SOXR_LINEAR_PHASE);
    soxr_error_t error = nullptr;
    soxr_ = soxr_create(from, to, 1, &error, &io, &quality, nullptr);
    if (error) fail(msg_fix_resampler, error);
}

Resampler::~Resampler() { soxr_delete(soxr_); }

void Resampler::feed(const float* in, std::size_t n, std::vector<float>& out) {
    std::size_t taken = 0;
    for (;;) {
        std::size_t used = 0;
        std::size_t made = 0;
        soxr_error_t error = soxr_process(soxr_, n == 0 ? nullptr : in + taken, n - taken, &used,
                                          out_samples, out_block, &made);
        if (error) fail(msg_fix_resampler, error);
        if (made > most_ - out.size()) fail(msg_fix_too_long);
        // Input near the end of the float range can overflow the filter's sums:
        // such a sample is silence, as a non-finite input sample is.
        for (std::size_t k = 0; k < made; ++k) {
            if (!std::isfinite(out_samples[k])) out_samples[k] = 0.0f;
        }
        out.insert(out.end(), out_samples, out_samples + made);
        taken += used;
        if (n == 0 ? made == 0 : taken == n && made < out_block) return;
    }
}

}  // namespace romfix
