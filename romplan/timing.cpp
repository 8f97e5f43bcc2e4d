#include "timing.hpp"

#include <cstdint>
#include <cstdio>

#include "../image/duration.hpp"
#include "../text/romplan_messages.hpp"
#include "held_report.hpp"
#include "romfix_advice.hpp"
#include "state.hpp"

namespace romplan {

// A group of f frames is one output sample, played at RATE: the clip lasts
// wav_rate / (f * RATE) times as long as it does in the file, and its pitch
// changes by the inverse.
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
    std::uint64_t ratio_permille = (std::uint64_t{wav_rate} * 1000 + consumed / 2) / consumed;
    bool longer = wav_rate > consumed;
    std::uint64_t change = longer ? ratio_permille - 1000 : 1000 - ratio_permille;
    const char* effect = longer ? msg_plan_word_slower
                       : wav_rate < consumed ? msg_plan_word_faster : msg_plan_word_same;
    report_format(msg_plan_duration, static_cast<unsigned>(file_ms / 1000),
                static_cast<unsigned>(file_ms % 1000), static_cast<unsigned>(device_ms / 1000),
                static_cast<unsigned>(device_ms % 1000), wav_rate < consumed ? '-' : '+',
                static_cast<unsigned>(change / 10), static_cast<unsigned>(change % 10), effect);
    std::uint64_t off = longer ? wav_rate - consumed : consumed - wav_rate;
    if (off * 100 > consumed) {
        report_format(msg_plan_warn_rate, static_cast<unsigned>(change / 10),
                    static_cast<unsigned>(change % 10));
        put_romfix_pointer();
    }
}

}  // namespace romplan
