// Quiet speech comes out of the device as clean as speech at full level:
// romfix dithers every clip at full level, and wav2rom's level stretch then
// undoes the gain. Speech at -32 dBFS and at full level, each in a 32-bit
// float file at 44.1 kHz, goes through romfix, wav2rom at 12 and at 16 bits
// and rom2wav, and each comes back measured against the same speech at 8000.
// Two voices: a speech-like signal of the test's own (gliding pitch, its
// harmonics shaped by three formants, in syllables, all below 3400 Hz, so
// that sampled at 8000 it is its own reference), and espeak-ng's, cut by sox
// below 3300 Hz and taken to 8000 in float by sox for its reference, where it
// is installed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "real_tools.hpp"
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
    // Each formant's centre (Hz) and gain.
    constexpr double formant_table[][2] = {{700, 1.0}, {1200, 0.6}, {2500, 0.3}};
    for (const auto& f : formant_table) gain += f[1] / (1 + std::pow((hz - f[0]) / 150, 2));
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

std::string float_wav(const std::vector<float>& samples, std::uint32_t rate) {
    std::string data(samples.size() * 4, '\0');
    for (std::size_t i = 0; i < samples.size(); ++i) {
        std::uint32_t bits;
        std::memcpy(&bits, &samples[i], 4);
        for (int b = 0; b < 4; ++b) data[i * 4 + b] = static_cast<char>(bits >> (8 * b) & 0xFF);
    }
    Wav wav;
    wav.format = 3;
    wav.bits = 32;
    wav.rate = rate;
    wav.data = data;
    return wav_bytes(wav);
}

std::string float_clip(double level) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * in_rate));
    double peak = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) peak = std::fmax(peak, std::fabs(voice(double(i) / in_rate)));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<float>(level * voice(double(i) / in_rate) / peak);
    }
    return float_wav(samples, in_rate);
}

// The samples of a mono 32-bit float WAV file with a 16-byte fmt chunk, as sox writes it.
std::vector<double> float_samples(const std::string& bytes) {
    std::size_t at = bytes.find("data");
    EXPECT_NE(at, std::string::npos);
    std::vector<double> samples;
    for (std::size_t k = at + 8; k + 4 <= bytes.size(); k += 4) {
        std::uint32_t bits = 0;
        for (int b = 0; b < 4; ++b) bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k + b])) << (8 * b);
        float v;
        std::memcpy(&v, &bits, 4);
        samples.push_back(v);
    }
    return samples;
}

// The SNR of what came back against the voice at 8000, after the best gain
// and offset (wav2rom's stretch gives both); the ends left out.
double snr_db(const std::vector<std::int16_t>& back, const std::vector<double>& reference) {
    EXPECT_EQ(back.size(), reference.size());
    std::size_t from = out_rate / 10, to = std::min(back.size(), reference.size()) - out_rate / 10;
    double sr = 0, so = 0, srr = 0, sro = 0, n = 0;
    for (std::size_t i = from; i < to; ++i) {
        double r = reference[i];
        sr += r, so += back[i], srr += r * r, sro += r * back[i], n += 1;
    }
    double a = (n * sro - sr * so) / (n * srr - sr * sr);
    double b = (so - a * sr) / n;
    double signal = 0, noise = 0;
    for (std::size_t i = from; i < to; ++i) {
        double fit = a * reference[i] + b;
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

struct QuietCase {
    const char* name;
    bool espeak;
    int bits;
};

// The two clips and the reference: the test's own voice, or espeak-ng's.
bool lay_out(const TempDir& dir, bool espeak, std::vector<double>& reference) {
    if (!espeak) {
        dir.write("full.wav", float_clip(0.9));
        dir.write("quiet.wav", float_clip(std::pow(10.0, -32.0 / 20)));
        for (std::uint32_t i = 0; i < seconds * out_rate; ++i) reference.push_back(voice(double(i) / out_rate));
        return true;
    }
    make_input(dir, {"espeak-ng", "-w", "speech.wav", "Speak quietly to the device, and it speaks back clearly."});
    make_input(dir, {"sox", "speech.wav", "-e", "floating-point", "-b", "32", "full.wav", "rate", "-v", "44100",
                     "sinc", "-3300", "norm", "-0.9"});
    make_input(dir, {"sox", "full.wav", "-e", "floating-point", "-b", "32", "quiet.wav", "norm", "-32"});
    make_input(dir, {"sox", "full.wav", "-e", "floating-point", "-b", "32", "reference.wav", "rate", "-v", "8000"});
    reference = float_samples(dir.read("reference.wav"));
    return !reference.empty();
}

class RomfixQuiet : public testing::TestWithParam<QuietCase> {};

// Linear phase, so that the output lines up with its reference.
TEST_P(RomfixQuiet, SpeechAtMinus32dBFSComesBackWithinOneDecibelOfFullLevel) {
    const QuietCase& c = GetParam();
    if (c.espeak) {
        REQUIRE_TOOL("espeak-ng");
        REQUIRE_TOOL("sox");
    }
    TempDir dir;
    std::vector<double> reference;
    ASSERT_TRUE(lay_out(dir, c.espeak, reference));
    dir.write("full.txt", "full.wav\n");
    dir.write("quiet.txt", "quiet.wav\n");
    for (const char* list : {"full", "quiet"}) {
        ToolResult r = run_romfix({"--phase", "linear", std::string(list) + ".txt", "8000", list}, dir.path());
        ASSERT_EQ(r.status, 0) << r.out;
    }
    double full = snr_db(through_the_device(dir, "full/list.txt", c.bits, "back_full"), reference);
    double quiet = snr_db(through_the_device(dir, "quiet/list.txt", c.bits, "back_quiet"), reference);
    std::printf("%s at %d bits: full level %.1f dB, -32 dBFS %.1f dB\n", c.espeak ? "espeak-ng" : "the test's voice",
                c.bits, full, quiet);
    EXPECT_NEAR(quiet, full, 1.0) << c.bits << " bits";
    EXPECT_GT(full, c.bits == 12 ? 50.0 : 60.0) << "the measure itself: the voice must come back whole";
}

INSTANTIATE_TEST_SUITE_P(Voices, RomfixQuiet,
                         testing::Values(QuietCase{"OwnVoiceAt12Bits", false, 12},
                                         QuietCase{"OwnVoiceAt16Bits", false, 16},
                                         QuietCase{"EspeakAt12Bits", true, 12},
                                         QuietCase{"EspeakAt16Bits", true, 16}),
                         [](const testing::TestParamInfo<QuietCase>& info) { return std::string(info.param.name); });

}  // namespace
