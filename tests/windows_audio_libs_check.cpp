// The Windows build's static libsndfile and libsoxr at work, for the Windows
// stage's test under Wine: reads a sound file with libsndfile, mixes it to mono by
// the channels' mean, resamples it with soxr (high quality, linear phase), and
// prints the frame counts, the result's RMS level, and the file formats this
// libsndfile has (those of its own, without external codec libraries, as built
// for Windows).
//   windows_audio_libs_check FILE RATE
#include <sndfile.h>
#include <soxr.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A test's files are short: this keeps a wrong header from asking for gigabytes.
constexpr sf_count_t max_samples = 1 << 22;

int failed(const char* what, const char* reason) {
    std::printf("%s: %s\n", what, reason);
    return 1;
}

// The file name extensions of the major formats this libsndfile has.
void print_formats() {
    int count = 0;
    if (sf_command(nullptr, SFC_GET_FORMAT_MAJOR_COUNT, &count, sizeof count) != 0) count = 0;
    std::printf("formats:");
    for (int i = 0; i < count; ++i) {
        SF_FORMAT_INFO format{};
        format.format = i;
        if (sf_command(nullptr, SFC_GET_FORMAT_MAJOR, &format, sizeof format) == 0) {
            std::printf(" %s", format.extension);
        }
    }
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::printf("usage: windows_audio_libs_check FILE RATE\n");
        return 9;
    }
    double rate = std::atof(argv[2]);
    if (!(rate >= 1000 && rate <= 192000)) return failed("RATE", "not 1000 to 192000");

    SF_INFO info{};
    SNDFILE* file = sf_open(argv[1], SFM_READ, &info);
    if (!file) return failed("libsndfile", sf_strerror(nullptr));
    if (info.channels < 1 || info.frames < 1 || info.frames * info.channels > max_samples) {
        sf_close(file);
        return failed("libsndfile", "no frames, or too many for this check");
    }
    std::vector<float> samples(static_cast<std::size_t>(info.frames * info.channels));
    sf_count_t frames = sf_readf_float(file, samples.data(), info.frames);
    if (sf_close(file) != 0) return failed("libsndfile", "close failed");

    std::vector<float> mono(static_cast<std::size_t>(frames));
    for (std::size_t i = 0; i < mono.size(); ++i) {
        double sum = 0;
        for (int c = 0; c < info.channels; ++c) sum += samples[i * info.channels + c];
        mono[i] = static_cast<float>(sum / info.channels);
    }

    std::vector<float> out(static_cast<std::size_t>(std::ceil(frames * rate / info.samplerate)) + 16);
    soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
    soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, SOXR_LINEAR_PHASE);
    std::size_t written = 0;
    soxr_error_t error = soxr_oneshot(info.samplerate, rate, 1, mono.data(), mono.size(), nullptr,
                                      out.data(), out.size(), &written, &io, &quality, nullptr);
    if (error) return failed("soxr", error);

    double energy = 0;
    for (std::size_t i = 0; i < written; ++i) energy += double(out[i]) * out[i];
    double rms = written ? std::sqrt(energy / written) : 0;
    std::printf("read %lld frames of %d channels at %d Hz\n", static_cast<long long>(frames),
                info.channels, info.samplerate);
    std::printf("wrote %zu frames at %.0f Hz, RMS %.3f\n", written, rate, rms);
    print_formats();
    return 0;
}
