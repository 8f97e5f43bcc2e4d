#include "judge_clip.hpp"

#include <cstring>

#include "../convert/groups.hpp"
#include "../image/capacity.hpp"
#include "../image/script_line.hpp"
#include "../shell/clip_failures.hpp"
#include "../shell/failure.hpp"
#include "../state/state.hpp"
#include "../wav/wav_reader.hpp"
#include "clip_steps.hpp"

namespace doors {

namespace {

// The counts at every width, then at the one asked.
void count_widths(ClipVerdict& v) {
    const std::uint16_t bits = cnv_bits;
    for (unsigned i = 0; i < rules::image_width_count; ++i) {
        cnv_bits = rules::image_widths[i].bits;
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
    c_fp = nullptr;  // the line is made, not written
    c_line.size = 0;
    take_wav(fp);
}

// Runs steps with every refusal caught into the verdict's message; the
// caller's own failure path stands again afterwards.
template <typename Steps>
void run_caught(ClipVerdict& v, Steps steps) {
    try {
        shell::ClipFailures guard;
        steps();
    } catch (const shell::Failure& f) {
        v.message = f.message;
    }
}

// What the converter's steps left in its state, told by how far they came:
// the line is made once the walk and the counts pass, and the capacity check
// is the one step between the line and the first pass.
void take_steps(ClipVerdict& v) {
    if (c_line.size == 0) return;
    take_fmt(v);
    v.matome = matome;
    v.line.assign(c_line.text, c_line.size);
    count_widths(v);
    v.capacity_refused = !v.message.empty() && !rules::within_capacity(hex_ad, data_n);
    if (!v.message.empty()) return;
    v.level_known = true;
    v.min = min;
    v.max = max;
}

}  // namespace

ClipVerdict judge_clip(std::FILE* fp, const char* name, std::uint32_t address,
                       std::uint32_t rate, std::uint16_t bits) {
    ClipVerdict v;
    take_clip(fp, name, address, rate, bits);
    run_caught(v, [] { judge_samples(); });
    v.stopped_at = std::ftell(fp);
    take_steps(v);
    return v;
}

ClipVerdict judge_header(std::FILE* fp, const char* name, std::uint32_t rate) {
    ClipVerdict v;
    take_clip(fp, name, 0, rate, rules::image_widths[0].bits);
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

}  // namespace doors
