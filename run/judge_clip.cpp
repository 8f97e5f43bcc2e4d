#include "judge_clip.hpp"

#include <cstring>

#include "../convert/groups.hpp"
#include "../convert/level.hpp"
#include "../image/capacity.hpp"
#include "../image/script_line.hpp"
#include "../text/messages.hpp"
#include "../text/report.hpp"
#include "../wav/wav_reader.hpp"
#include "state.hpp"

namespace {

struct Refusal {
    std::string message;
};

[[noreturn]] void throw_refusal(const char* message) { throw Refusal{message}; }

// The counts at every width, then at the one asked.
void count_widths(ClipVerdict& v) {
    const std::uint16_t bits = cnv_bits;
    for (unsigned i = 0; i < image_width_count; ++i) {
        cnv_bits = image_widths[i].bits;
        count_groups();
        v.samples_at[i] = data_n;
    }
    cnv_bits = bits;
    count_groups();
    v.samples = data_n;
}

void take_fmt(ClipVerdict& v) {
    v.header_passed = true;
    v.rate = wav_rate;
    v.channels = wav_ch;
    v.bits = static_cast<std::uint16_t>(8 * smp_byte);
    v.data_size = data_size;
    v.data_offset = data_pos;
}

// The clip wav2rom would read next, at the settings given.
void take_clip(std::FILE* fp, const char* name, std::uint32_t address, std::uint32_t rate,
               std::uint16_t bits) {
    std::strncpy(w_fname, name, sizeof w_fname - 1);
    w_fname[sizeof w_fname - 1] = '\0';
    cnv_rate = rate;
    cnv_bits = bits;
    hex_ad = address;
    take_wav(fp);
}

// Runs steps with every refusal caught into the verdict's message.
template <typename Steps>
void run_caught(ClipVerdict& v, Steps steps) {
    set_failure_handler(throw_refusal);
    try {
        steps();
    } catch (const Refusal& r) {
        v.message = r.message;
    }
    set_failure_handler(nullptr);
}

// wav2rom's order on the open file: the line is written before the capacity
// check, the check comes before the first pass.
void run_steps(ClipVerdict& v) {
    walk_chunks();
    take_fmt(v);
    count_widths(v);
    v.matome = matome;
    ScriptLine line = script_line(hex_ad, data_n, cnv_rate, w_fname);
    v.line.assign(line.text, line.size);
    if (!within_capacity(hex_ad, data_n)) {
        v.capacity_refused = true;
        throw Refusal{msg_capacity};
    }
    data_minmax();
    v.level_known = true;
    v.min = min;
    v.max = max;
}

}  // namespace

ClipVerdict judge_clip(std::FILE* fp, const char* name, std::uint32_t address,
                       std::uint32_t rate, std::uint16_t bits) {
    ClipVerdict v;
    take_clip(fp, name, address, rate, bits);
    run_caught(v, [&] { run_steps(v); });
    v.stopped_at = std::ftell(fp);
    return v;
}

ClipVerdict judge_header(std::FILE* fp, const char* name, std::uint32_t rate) {
    ClipVerdict v;
    take_clip(fp, name, 0, rate, image_widths[0].bits);
    run_caught(v, [&] {
        walk_chunks();
        take_fmt(v);
    });
    v.stopped_at = std::ftell(fp);
    return v;
}

void end_clip(std::FILE* fp, ClipVerdict& v) {
    if (!v.message.empty()) {
        std::fclose(fp);  // refused already: the close's own result adds nothing
        return;
    }
    run_caught(v, [] { close_wav(); });
}
