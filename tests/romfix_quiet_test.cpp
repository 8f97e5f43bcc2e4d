// Quiet speech comes out of the device as clean as speech at full level:
// romfix dithers every clip at full level, and wav2rom's level stretch then
// undoes the gain. A speech-like signal (a voice of gliding pitch, its
// harmonics shaped by three formants, in syllables) at -32 dBFS and at full
// level, each in a 32-bit float file at 44.1 kHz, goes through romfix, wav2rom
// at 12 and at 16 bits and rom2wav; each comes back measured against the same
// signal sampled at 8000, which its harmonics, all below 3400 Hz, leave whole.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "romfix_run.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"

namespace {

constexpr std::uint32_t in_rate = 44100;
constexpr std::uint32_t out_rate = 8000;
constexpr double seconds = 2.0;
constexpr double top_hz = 3400;

double formants(double hz) {
    double gain = 0;
    for (const double* f : {(const double[]){700, 1.0}, (const double[]){1200, 0.6}, (const double[]){2500, 0.3}}) {
        gain += f[1] / (1 + std::pow((hz - f[0]) / 150, 2));
    }
    return gain;
}

// The voice at time t, peaking near 1: pitch from 110 to 170 Hz and back,
// four syllables a second.
double voice(double t) {
    constexpr double low = 110, swing = 60, glide = 0.5;  // Hz, Hz, glides a second
    double phase = 2 * M_PI * (low * t + swing * (1 - std::cos(2 * M_PI * glide * t)) / (2 * M_PI * glide));
    double pitch = low + swing * std::sin(2 * M_PI * glide * t);
    double v = 0;
    for (int k = 1; k * (low + swing) < top_hz; ++k) v += formants(k * pitch) * std::sin(k * phase);
    double syllable = 0.5 - 0.5 * std::cos(2 * M_PI * 4 * t);
    return 0.25 * syllable * v;
}

std::string float_clip(double level) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * in_rate));
    double peak = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) peak = std::fmax(peak, std::fabs(voice(double(i) / in_rate)));
    std::string data(samples.size() * 4, '\0');
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float v = static_cast<float>(level * voice(double(i) / in_rate) / peak);
        std::uint32_t bits;
        std::memcpy(&bits, &v, 4);
        for (int b = 0; b < 4; ++b) data[i * 4 + b] = static_cast<char>(bits >> (8 * b) & 0xFF);
    }
    Wav wav;
    wav.format = 3;
    wav.bits = 32;
    wav.rate = in_rate;
    wav.data = data;
    return wav_bytes(wav);
}

// The SNR of what came back against the voice at 8000, after the best gain
// and offset (wav2rom's stretch gives both); the ends left out.
double snr_db(const std::vector<std::int16_t>& back) {
    std::size_t from = out_rate / 10, to = back.size() - out_rate / 10;
    double sr = 0, so = 0, srr = 0, sro = 0, n = 0;
    for (std::size_t i = from; i < to; ++i) {
        double r = voice(double(i) / out_rate);
        sr += r, so += back[i], srr += r * r, sro += r * back[i], n += 1;
    }
    double a = (n * sro - sr * so) / (n * srr - sr * sr);
    double b = (so - a * sr) / n;
    double signal = 0, noise = 0;
    for (std::size_t i = from; i < to; ++i) {
        double fit = a * voice(double(i) / out_rate) + b;
        signal += (fit - b) * (fit - b);
        noise += (back[i] - fit) * (back[i] - fit);
    }
    return 10 * std::log10(signal / noise);
}

std::vector<std::int16_t> through_the_device(const TempDir& dir, const std::string& list, int bits,
                                             const std::string& back) {
    ToolResult conv = run_wav2rom({back + ".hex", back + ".vos", list, "8000", std::to_string(bits)}, dir.path());
    EXPECT_EQ(conv.status, 0) << conv.out;
    std::filesystem::create_directories(dir / back);
    ToolResult rom = run_rom2wav({back + ".hex", back + ".vos", std::to_string(bits), back}, dir.path());
    EXPECT_EQ(rom.status, 0) << rom.out;
    for (const std::string& name : names_in(dir / back)) {
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".wav") == 0) {
            return fixed_samples(dir.read(back + "/" + name), out_rate);
        }
    }
    ADD_FAILURE() << "rom2wav wrote no clip for " << list;
    return {};
}

class RomfixQuiet : public testing::TestWithParam<int> {};

// Linear phase, so that the output lines up with the voice sampled at 8000.
TEST_P(RomfixQuiet, SpeechAtMinus32dBFSComesBackWithinOneDecibelOfFullLevel) {
    int bits = GetParam();
    TempDir dir;
    dir.write("full.wav", float_clip(0.9));
    dir.write("quiet.wav", float_clip(std::pow(10.0, -32.0 / 20)));
    dir.write("full.txt", "full.wav\n");
    dir.write("quiet.txt", "quiet.wav\n");
    for (const char* list : {"full", "quiet"}) {
        ToolResult r = run_romfix({"--phase", "linear", std::string(list) + ".txt", "8000", list}, dir.path());
        ASSERT_EQ(r.status, 0) << r.out;
    }
    double full = snr_db(through_the_device(dir, "full/list.txt", bits, "back_full"));
    double quiet = snr_db(through_the_device(dir, "quiet/list.txt", bits, "back_quiet"));
    std::printf("%d bits: full level %.1f dB, -32 dBFS %.1f dB\n", bits, full, quiet);
    EXPECT_NEAR(quiet, full, 1.0) << bits << " bits";
    EXPECT_GT(full, bits == 12 ? 50.0 : 60.0) << "the measure itself: the voice must come back whole";
}

INSTANTIATE_TEST_SUITE_P(Widths, RomfixQuiet, testing::Values(12, 16),
                         [](const testing::TestParamInfo<int>& info) { return "Bits" + std::to_string(info.param); });

}  // namespace
