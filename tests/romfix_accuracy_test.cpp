// How well romfix's clips come out of the device: a 1 kHz tone with a 6 kHz
// one above the new Nyquist, through romfix, wav2rom at 16 bits and rom2wav,
// measured beside sox's conversion of the same file and wav2rom's own
// averaging of it.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "real_tools.hpp"
#include "romfix_run.hpp"
#include "signals.hpp"
#include "tool_run.hpp"

namespace {

constexpr std::uint32_t in_rate = 44100;
constexpr std::uint32_t out_rate = 8000;

void fft(std::vector<std::complex<double>>& x) {
    std::size_t n = x.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        std::complex<double> step = std::polar(1.0, -2 * M_PI / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < len / 2; ++k, w *= step) {
                std::complex<double> a = x[i + k];
                std::complex<double> b = x[i + k + len / 2] * w;
                x[i + k] = a + b;
                x[i + k + len / 2] = a - b;
            }
        }
    }
}

// The magnitude spectrum of the whole clip, Hann-windowed, zero-padded to a
// power of two at least four times its length.
struct Spectrum {
    std::vector<double> magnitude;
    double hz_per_bin;

    std::size_t bin(double hz) const { return static_cast<std::size_t>(hz / hz_per_bin); }

    // The strongest bin from lo to hi Hz, leaving out skip Hz around avoid.
    std::size_t peak(double lo, double hi, double avoid = -1e9, double skip = 0) const {
        std::size_t best = bin(lo);
        for (std::size_t k = bin(lo); k <= bin(hi); ++k) {
            if (std::fabs(k * hz_per_bin - avoid) < skip) continue;
            if (magnitude[k] > magnitude[best] || std::fabs(best * hz_per_bin - avoid) < skip) best = k;
        }
        return best;
    }

    // The peak's frequency, between bins by a parabola through its neighbours.
    double frequency(std::size_t k) const {
        double a = std::log(magnitude[k - 1]), b = std::log(magnitude[k]), c = std::log(magnitude[k + 1]);
        return (static_cast<double>(k) + 0.5 * (a - c) / (a - 2 * b + c)) * hz_per_bin;
    }

    double db_below(std::size_t k, std::size_t reference) const {
        return 20 * std::log10(magnitude[reference] / magnitude[k]);
    }
};

Spectrum spectrum_of(const std::vector<std::int16_t>& samples, std::uint32_t rate) {
    std::size_t n = 1;
    while (n < 4 * samples.size()) n <<= 1;
    std::vector<std::complex<double>> x(n);
    double last = static_cast<double>(samples.size() - 1);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        x[i] = samples[i] * (0.5 - 0.5 * std::cos(2 * M_PI * static_cast<double>(i) / last));
    }
    fft(x);
    Spectrum s{std::vector<double>(n / 2), static_cast<double>(rate) / static_cast<double>(n)};
    for (std::size_t k = 0; k < n / 2; ++k) s.magnitude[k] = std::abs(x[k]) + 1e-12;
    return s;
}

// The clip the list names through wav2rom at 16 bits and rom2wav, as rom2wav writes it back.
std::vector<std::int16_t> through_the_device(const TempDir& dir, const std::string& list, const std::string& back) {
    ToolResult conv = run_wav2rom({list + ".hex", list + ".vos", list, "8000", "16"}, dir.path());
    EXPECT_EQ(conv.status, 0) << conv.out;
    std::filesystem::create_directories(dir / back);
    ToolResult rom = run_rom2wav({list + ".hex", list + ".vos", "16", back}, dir.path());
    EXPECT_EQ(rom.status, 0) << rom.out;
    for (const std::string& name : names_in(dir / back)) {
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".wav") == 0) {
            return fixed_samples(dir.read(back + "/" + name), out_rate);
        }
    }
    ADD_FAILURE() << "rom2wav wrote no clip for " << list;
    return {};
}

struct Measured {
    double tone_hz;
    double other_hz;   // the strongest component away from the tone
    double other_db;   // how far below the tone it lies
    double alias_db;   // how far below the tone the strongest bin near 2 kHz lies
};

Measured measured(const std::vector<std::int16_t>& samples) {
    Spectrum s = spectrum_of(samples, out_rate);
    std::size_t tone = s.peak(500, 1500);
    double tone_hz = s.frequency(tone);
    std::size_t other = s.peak(100, 3900, tone_hz, 50);
    std::size_t alias = s.peak(1900, 2100);
    return {tone_hz, other * s.hz_per_bin, s.db_below(other, tone), s.db_below(alias, tone)};
}

TEST(RomfixAccuracy, TheAliasOfA6kHzToneLiesFarBelowA1kHzToneAtExactly8000) {
    REQUIRE_TOOL("sox");
    REQUIRE_TOOL("soxi");
    TempDir dir;
    dir.write("tone.wav", tone_wav(in_rate, 2, 2 * in_rate, {{1000, 0.4}, {6000, 0.4}}));
    dir.write("tone.txt", "tone.wav\n");
    ToolResult fixed = run_romfix({"tone.txt", "8000", "fixed"}, dir.path());
    ASSERT_EQ(fixed.status, 0) << fixed.out;
    ASSERT_NO_FATAL_FAILURE(make_input(dir, {"sox", "-t", "wav", "tone.wav", "-r", "8000", "sox.wav"}));
    dir.write("sox.txt", "sox.wav\n");

    Measured romfix = measured(through_the_device(dir, "fixed/list.txt", "back_romfix"));
    Measured by_sox = measured(through_the_device(dir, "sox.txt", "back_sox"));
    Measured averaged = measured(through_the_device(dir, "tone.txt", "back_wav2rom"));
    char report[512];
    std::snprintf(report, sizeof report,
                  "romfix: tone %.1f Hz, 2 kHz alias %.1f dB down\n"
                  "sox:    tone %.1f Hz, 2 kHz alias %.1f dB down\n"
                  "wav2rom's averaging: tone %.1f Hz, strongest other component %.0f Hz, %.1f dB down\n",
                  romfix.tone_hz, romfix.alias_db, by_sox.tone_hz, by_sox.alias_db, averaged.tone_hz,
                  averaged.other_hz, averaged.other_db);
    std::fputs(report, stdout);
    EXPECT_NEAR(romfix.tone_hz, 1000, 0.5) << report;
    EXPECT_GE(romfix.alias_db, 90) << report;
    EXPECT_GE(romfix.alias_db, by_sox.alias_db - 3) << report;
    EXPECT_LT(averaged.other_db, 30) << report << "wav2rom's averaging measured as the filter it is";
    std::size_t romfix_n = fixed_samples(dir.read("fixed/tone_8000.wav"), out_rate).size();
    std::size_t sox_n = soxi(dir, "-s", "sox.wav");
    EXPECT_LE(romfix_n > sox_n ? romfix_n - sox_n : sox_n - romfix_n, 1u) << romfix_n << " vs sox " << sox_n;

    // Every clip romfix wrote plays at exactly the rate.
    ToolResult plan = run_romplan({"fixed/list.txt", "8000", "16"}, dir.path());
    EXPECT_EQ(plan.status, 0) << plan.out;
    std::vector<std::string> times = report_lines(plan.out, "  時間:");
    ASSERT_EQ(times.size(), 1u) << plan.out;
    EXPECT_NE(times[0].find(cp932(" 0.0%同じ長さ、0.0%同じ速さで鳴る")), std::string::npos) << times[0];
}

}  // namespace
