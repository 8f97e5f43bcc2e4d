#include "wav_name.hpp"

#include <cstdio>

#include "state.hpp"

namespace {

bool is_separator(char c) { return c == '/' || c == '\\'; }

bool is_kept(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '.' || c == '-' || c == '_';
}

bool ends_in_wav(const std::string& name) {
    if (name.size() < 4) return false;
    std::string tail = name.substr(name.size() - 4);
    for (char& c : tail) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return tail == ".wav";
}

}  // namespace

// No separator survives and the NNN_ prefix comes first, so the result can be
// neither "." nor ".." nor anything outside the folder.
void make_w_fname() {
    unsigned start = src_len;
    while (start > 0 && !is_separator(src_fname[start - 1])) --start;
    char number[16];
    std::snprintf(number, sizeof number, "%03u_", line_no);
    std::string name = number;
    for (unsigned k = start; k < src_len; ++k) {
        name += is_kept(src_fname[k]) ? src_fname[k] : '_';
    }
    if (!ends_in_wav(name)) name += ".wav";
    w_fname = w_dir;
    if (w_fname.empty() || !is_separator(w_fname.back())) w_fname += '/';
    w_fname += name;
}
