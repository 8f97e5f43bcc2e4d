// The wording of the tools' texts, written here a second time and apart from
// text/*.texts: tests/messages_test.cpp checks the bytes made from those files
// against it, and every other test takes the texts it expects from here by
// name instead of spelling them again. A new message is one more row.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "tool_run.hpp"

struct Wording {
    const char* name;  // as in text/
    const char* utf8;  // its wording, LF for each CR LF
};

struct ToolWording {
    const char* tool;           // "TOOL", or "TOOL English" for the English of its texts
    std::vector<Wording> rows;  // wav2rom's every text; of the others, those the tests expect
};

// The table, made on its first use, so that a test's constant may take from it.
const std::vector<ToolWording>& tool_wording();

// A text's wording by its name; a name that is not in the table fails the
// test that asks and gives "".
std::string wording(const std::string& name);

// The English of the tools' texts, a table of its own beside the Japanese
// one: the texts the tests of English runs expect.
const std::vector<ToolWording>& english_tool_wording();

// A text's English by its name, as wording() gives its Japanese.
std::string english_wording(const std::string& name);

// printf's output for a format and its fields.
template <typename... Fields>
std::string filled(const std::string& format, Fields... fields) {
    if constexpr (sizeof...(fields) == 0) {
        return format;
    } else {
        int size = std::snprintf(nullptr, 0, format.c_str(), fields...);
        if (size < 0) return "";
        std::string out(static_cast<std::size_t>(size) + 1, '\0');
        std::snprintf(&out[0], out.size(), format.c_str(), fields...);
        out.resize(static_cast<std::size_t>(size));
        return out;
    }
}

// The text with its fields, in UTF-8 with LF line ends.
template <typename... Fields>
std::string worded(const std::string& name, Fields... fields) {
    return filled(wording(name), fields...);
}

// The English with its fields, in UTF-8 with LF line ends.
template <typename... Fields>
std::string english_worded(const std::string& name, Fields... fields) {
    return filled(english_wording(name), fields...);
}

// romplan's format line of a WAV file (UTF-8): the word of one or two
// channels, the format's word (msg_plan_word_pcm...), that of an extensible
// fmt chunk.
std::string wav_kind(unsigned rate, unsigned channels, unsigned bits, const std::string& format_word,
                     bool extensible = false);

// The text with its fields as the tools print it: code page 932 with CR LF,
// the fields' bytes as they are given (a name in code page 932 stays so).
template <typename... Fields>
std::string said(const std::string& name, Fields... fields) {
    return filled(cp932(wording(name)), fields...);
}

// A parameter's refusal (msg_rate_range, msg_bits_value) in UTF-8, naming the
// tool's parameter p and the value as the tool shows it.
std::string parameter_refusal(const std::string& name, unsigned p, const std::string& shown);
