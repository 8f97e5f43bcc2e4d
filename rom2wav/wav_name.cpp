#include "wav_name.hpp"

#include <cstdio>

#include "output_file.hpp"
#include "state.hpp"

namespace {

bool is_separator(char c) { return c == '/' || c == '\\'; }

bool is_kept(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '.' || c == '-' || c == '_';
}

bool ends_in_wav(const char* name, unsigned n) {
    if (n < 4) return false;
    char tail[5] = {};
    for (unsigned k = 0; k < 4; ++k) {
        char c = name[n - 4 + k];
        tail[k] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return tail[0] == '.' && tail[1] == 'w' && tail[2] == 'a' && tail[3] == 'v';
}

}  // namespace

// No separator survives and the NNN_ prefix comes first, so the result can be
// neither "." nor ".." nor anything outside the folder.
void make_wav_name() {
    unsigned start = src_len;
    while (start > 0 && !is_separator(src_fname[start - 1])) --start;
    char name[out_name_max + 1 + 16];
    auto len = static_cast<unsigned>(std::snprintf(name, sizeof name, "%03u_", line_no));
    for (unsigned k = start; k < src_len && len < out_name_max; ++k) {
        name[len++] = is_kept(src_fname[k]) ? src_fname[k] : '_';
    }
    name[len] = '\0';
    if (!ends_in_wav(name, len)) std::snprintf(name + len, sizeof name - len, ".wav");
    name_output(name);
}
