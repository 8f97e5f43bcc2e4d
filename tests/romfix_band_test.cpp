// romfix's filter, measured on its own output: a tone and a 1 kHz reference
// of the same level in one 32-bit float clip, so that the clip's gain to full
// scale leaves their ratio as the filter made it. Every tone is a whole number
// of hertz and the analysis window one second, so each tone and each alias
// or image falls on one bin of a plain DFT, with no window to leak.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "romfix_run.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"

namespace {

constexpr double reference_hz = 1000;
constexpr double level = 0.4;
constexpr std::uint32_t seconds = 3;  // the middle second is measured

std::string float32(const std::vector<float>& samples) {
    std::string bytes(samples.size() * 4, '\0');
    for (std::size_t i = 0; i < samples.size(); ++i) {
        std::uint32_t v;
        std::memcpy(&v, &samples[i], 4);
        for (int b = 0; b < 4; ++b) bytes[i * 4 + b] = static_cast<char>(v >> (8 * b) & 0xFF);
    }
    return bytes;
}

// The reference and the tone, in a mono float WAV file at the rate.
std::string two_tones(std::uint32_t rate, double hz) {
    std::vector<float> samples(seconds * rate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        samples[i] = static_cast<float>(level * (std::sin(2 * M_PI * reference_hz * t) + std::sin(2 * M_PI * hz * t)));
    }
    Wav wav;
    wav.format = 3;
    wav.bits = 32;
    wav.rate = rate;
    wav.data = float32(samples);
    return wav_bytes(wav);
}

// The magnitude at hz of the middle second of the clip.
double magnitude(const std::vector<std::int16_t>& samples, std::uint32_t rate, double hz) {
    double re = 0, im = 0;
    for (std::uint32_t i = 0; i < rate; ++i) {
        double phase = 2 * M_PI * hz * i / rate;
        re += samples[rate + i] * std::cos(phase);
        im += samples[rate + i] * std::sin(phase);
    }
    return std::hypot(re, im) + 1e-9;
}

// Where a tone of hz lands at the rate: folded into 0 to its Nyquist.
double folded(double hz, std::uint32_t rate) {
    double f = std::fmod(hz, rate);
    return f > rate / 2.0 ? rate - f : f;
}

struct BandCase {
    const char* name;
    std::uint32_t from;
    std::uint32_t to;
};

class RomfixBand : public testing::TestWithParam<BandCase> {};

// Below the band's top the tone keeps the reference's level within 0.1 dB;
// at 0.97 of the lower Nyquist it is no more than 3 dB down; every tone the
// filter must stop, above the output's Nyquist when the rate goes down or
// its images above the input's when it goes up, leaves nothing within 100 dB
// of the reference.
TEST_P(RomfixBand, IsFlatTo95PercentAndStopsEveryAliasBy100dB) {
    const BandCase& c = GetParam();
    double nyquist = std::min(c.from, c.to) / 2.0;
    std::vector<double> flat = {std::round(0.3 * nyquist), std::round(0.6 * nyquist), std::round(0.9 * nyquist),
                                std::round(0.95 * nyquist)};
    double edge = std::round(0.97 * nyquist);
    std::vector<double> stopped;
    if (c.to < c.from) {
        for (double part : {1.005, 1.02, 1.1, 1.5, 1.9}) {
            double hz = std::round(part * c.to / 2.0);
            if (hz < c.from / 2.0 && std::fabs(folded(hz, c.to) - reference_hz) > 50) stopped.push_back(hz);
        }
    }
    std::vector<double> tones = flat;
    tones.push_back(edge);
    tones.insert(tones.end(), stopped.begin(), stopped.end());
    TempDir dir;
    std::string list;
    for (std::size_t k = 0; k < tones.size(); ++k) {
        std::string name = "t" + std::to_string(k) + ".wav";
        dir.write(name, two_tones(c.from, tones[k]));
        list += name + "\n";
    }
    dir.write("list.txt", list);
    ToolResult r = run_romfix({"list.txt", std::to_string(c.to), "out"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.out;
    std::string figures;
    for (std::size_t k = 0; k < tones.size(); ++k) {
        std::string made = dir.read("out/t" + std::to_string(k) + "_" + std::to_string(c.to) + ".wav");
        std::vector<std::int16_t> out = fixed_samples(made, c.to);
        ASSERT_EQ(out.size(), seconds * c.to);
        double reference = magnitude(out, c.to, reference_hz);
        double hz = tones[k];
        char line[160];
        if (k < flat.size() + 1) {
            double db = 20 * std::log10(magnitude(out, c.to, hz) / reference);
            std::snprintf(line, sizeof line, "%.0f Hz (%.3f of Nyquist): %+.3f dB\n", hz, hz / nyquist, db);
            if (k < flat.size()) {
                EXPECT_NEAR(db, 0.0, 0.1) << line;
            } else {
                EXPECT_GT(db, -3.0) << line;
            }
        } else {
            // The alias, and when going up the image of the tone above the input's Nyquist.
            double at = folded(hz, c.to);
            double db = 20 * std::log10(reference / magnitude(out, c.to, at));
            std::snprintf(line, sizeof line, "%.0f Hz: alias at %.0f Hz %.1f dB down\n", hz, at, db);
            EXPECT_GE(db, 100.0) << line;
        }
        figures += line;
        if (c.to > c.from && k < flat.size()) {
            double image = c.from - hz;
            double db = 20 * std::log10(reference / magnitude(out, c.to, image));
            std::snprintf(line, sizeof line, "%.0f Hz: image at %.0f Hz %.1f dB down\n", hz, image, db);
            EXPECT_GE(db, 100.0) << line;
            figures += line;
        }
    }
    std::printf("%u to %u:\n%s", c.from, c.to, figures.c_str());
}

INSTANTIATE_TEST_SUITE_P(Rates, RomfixBand,
                         testing::Values(BandCase{"From44100To8000", 44100, 8000},
                                         BandCase{"From48000To8000", 48000, 8000},
                                         BandCase{"From22050To8000", 22050, 8000},
                                         BandCase{"From16000To12000", 16000, 12000},
                                         BandCase{"From8000To16000", 8000, 16000}),
                         [](const testing::TestParamInfo<BandCase>& info) { return info.param.name; });

}  // namespace
