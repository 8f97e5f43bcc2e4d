#include "converter_meaning.hpp"

#include <cstring>

#include "../text/messages.hpp"
#include "../text/romplan_messages.hpp"

namespace romplan {

namespace {

// A converter's text and romplan's line of its meaning, each as its pointer
// stands when asked.
struct Meaning {
    const char* const* text;
    const char* const* meaning;
};

const Meaning meanings[] = {
    {&msg_wav_fopen, &msg_plan_means_wav_fopen},    {&msg_wav_fseek, &msg_plan_means_wav_fseek},
    {&msg_wav_close, &msg_plan_means_wav_close},    {&msg_wav_fread, &msg_plan_means_wav_fread},
    {&msg_riff, &msg_plan_means_riff},              {&msg_wave, &msg_plan_means_wave},
    {&msg_fmt_size, &msg_plan_means_fmt_size},      {&msg_format_id, &msg_plan_means_format_id},
    {&msg_channels, &msg_plan_means_channels},      {&msg_rate_zero, &msg_plan_means_rate_zero},
    {&msg_rate_100k, &msg_plan_means_rate_100k},    {&msg_sample_bits, &msg_plan_means_sample_bits},
    {&msg_data_zero, &msg_plan_means_data_zero},    {&msg_no_fmt, &msg_plan_means_no_fmt},
    {&msg_rate_low, &msg_plan_means_rate_low},      {&msg_wav_ftell, &msg_plan_means_wav_ftell},
    {&msg_chunk_id, &msg_plan_means_chunk_id},      {&msg_capacity, &msg_plan_means_capacity},
    {&msg_list_fopen, &msg_plan_means_list_fopen},  {&msg_list_fgets, &msg_plan_means_list_fgets},
    {&msg_list_close, &msg_plan_means_list_close},
};

// The message was made from the text: it holds the text's bytes up to the
// first field (each text's are its own), or all of them where it has none.
bool made_from(const std::string& message, const char* text) {
    std::size_t fixed = std::strcspn(text, "%");
    return message.compare(0, fixed, text, fixed) == 0 && (text[fixed] != '\0' || message.size() == fixed);
}

}  // namespace

const char* converter_meaning(const std::string& message) {
    for (const Meaning& m : meanings) {
        if (made_from(message, *m.text)) return *m.meaning;
    }
    return "";
}

}  // namespace romplan
