/*
 * Prints report text at once until report_later() starts holding, then gathers it in held, which
 * has at least one part while holding, until release_report() prints the parts in order.
 */
#include "held_report.hpp"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace romplan {

namespace {

// Text, then the later part that follows it (none in the last).
struct HeldPart {
    std::string text;
    void (*put_late)(unsigned which);
    unsigned which;
};

bool holding = false;
std::vector<HeldPart> held;

}  // namespace

void report_text(const char* text) {
    if (!holding) {
        std::fputs(text, stdout);
        return;
    }
    // A part's text prints before its late line, so text that comes after that line needs a new
    // part.
    if (held.back().put_late) held.push_back({"", nullptr, 0});
    held.back().text += text;
}

void report_format(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    if (!holding) {
        std::vprintf(format, args);
        va_end(args);
        return;
    }
    // The measuring pass uses up args, so the writing pass needs its own copy.
    std::va_list again;
    va_copy(again, args);
    int size = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::vector<char> text(size > 0 ? size + 1 : 1, '\0');
    if (size > 0) std::vsnprintf(text.data(), text.size(), format, again);
    va_end(again);
    report_text(text.data());
}

void report_later(void (*put_late)(unsigned which), unsigned which) {
    if (!holding || held.back().put_late) held.push_back({"", nullptr, 0});
    holding = true;
    held.back().put_late = put_late;
    held.back().which = which;
}

void release_report() {
    // Cleared before the loop, so that text a put_late reports prints in its place instead of
    // growing held.
    holding = false;
    for (const HeldPart& part : held) {
        std::fputs(part.text.c_str(), stdout);
        if (part.put_late) part.put_late(part.which);
    }
    held.clear();
}

}  // namespace romplan
