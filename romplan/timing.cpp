#include "timing.hpp"

#include <cstdint>
#include <cstdio>

#include "../image/duration.hpp"
#include "../text/romplan_messages.hpp"
#include "held_report.hpp"
#include "romfix_advice.hpp"
#include "state.hpp"

namespace romplan {

namespace {

// |a - b| / b in tenths of a percent, rounded half up: both changes round
// the same way, from the exact rates.
std::uint64_t change_tenths(std::uint64_t a, std::uint64_t b) {
    std::uint64_t off = a > b ? a - b : b - a;
    return (off * 1000 + b / 2) / b;
}

}  // namespace

// A group of f frames is one output sample: the clip really has wav_rate / f
// samples a second, and the device plays them at RATE:
//   duration on the device / in the file = (wav_rate / f) / RATE = wav_rate / (f * RATE)
//   speed and pitch on the device / in the file = f * RATE / wav_rate
// 22050 at 8000: f = 3, 7350 / 8000 = 0.919 (8.1 % shorter), 8000 / 7350 = 1.088 (8.8 % fast).
void put_timing() {
    const std::uint32_t wav_rate = verdict.rate;
    std::uint32_t frames = verdict.matome / verdict.channels;
    // Input frames a second on the device.
    std::uint64_t consumed = std::uint64_t{frames} * plan_rate;
    std::uint64_t real_tenths = (std::uint64_t{wav_rate} * 10 + frames / 2) / frames;
    report_format(msg_plan_group, static_cast<unsigned>(frames), static_cast<unsigned>(verdict.matome),
                static_cast<unsigned>(real_tenths / 10), static_cast<unsigned>(real_tenths % 10),
                static_cast<unsigned>(plan_rate));
    std::uint64_t file_ms = rules::rounded_ms(std::uint64_t{verdict.data_size} / (verdict.bits / 8) / verdict.channels, wav_rate);
    std::uint64_t device_ms = rules::rounded_ms(verdict.samples, plan_rate);
    std::uint64_t duration_change = change_tenths(wav_rate, consumed);
    std::uint64_t speed_change = change_tenths(consumed, wav_rate);
    bool longer = wav_rate > consumed;
    bool shorter = wav_rate < consumed;
    const char* length = longer ? msg_plan_word_longer : shorter ? msg_plan_word_shorter : msg_plan_word_same_length;
    const char* speed = longer ? msg_plan_word_slower : shorter ? msg_plan_word_faster : msg_plan_word_same;
    report_format(msg_plan_duration, static_cast<unsigned>(file_ms / 1000),
                static_cast<unsigned>(file_ms % 1000), static_cast<unsigned>(device_ms / 1000),
                static_cast<unsigned>(device_ms % 1000), static_cast<unsigned>(duration_change / 10),
                static_cast<unsigned>(duration_change % 10), length, static_cast<unsigned>(speed_change / 10),
                static_cast<unsigned>(speed_change % 10), speed);
    std::uint64_t off = longer ? wav_rate - consumed : consumed - wav_rate;
    // The warning stays on the duration: more than 1 % longer or shorter.
    if (off * 100 > consumed) {
        report_format(msg_plan_warn_rate, static_cast<unsigned>(duration_change / 10),
                    static_cast<unsigned>(duration_change % 10), static_cast<unsigned>(speed_change / 10),
                    static_cast<unsigned>(speed_change % 10));
        clip_warned = true;
        put_romfix_pointer();
    }
}

}  // namespace romplan
