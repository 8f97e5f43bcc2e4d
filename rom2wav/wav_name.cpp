#include "wav_name.hpp"

#include <cstdio>
#include <string>

#include "../names/cp932.hpp"
#include "../names/hidden_replaced.hpp"
#include "../names/name_limits.hpp"
#include "../names/out_name.hpp"
#include "../names/path_parts.hpp"
#include "../safe_output/output_file.hpp"
#include "../safe_output/platform.hpp"
#include "state.hpp"

namespace rom2wav {

namespace {

constexpr char wav_end[] = ".wav";
constexpr unsigned wav_end_bytes = 4;

// Bytes from 0x80 up are characters of the list's code page and stay.
char portable_byte(char c) {
    bool ascii_kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                      (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
    return ascii_kept || static_cast<unsigned char>(c) >= 0x80 ? c : '_';
}

// Both separators on every platform, since the list may come from either.
unsigned last_part_start() {
    names::PathParts parts = names::path_parts(src_fname, src_len, names::cp932_step, names::Separators::either);
    return static_cast<unsigned>(parts.name_at);
}

// No byte of ".wav" can be a second byte, so the end is whole characters.
bool ends_in_wav(const char* p, unsigned n) {
    if (n < wav_end_bytes) return false;
    for (unsigned k = 0; k < wav_end_bytes; ++k) {
        char c = p[n - wav_end_bytes + k];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != wav_end[k]) return false;
    }
    return true;
}

}  // namespace

// No separator survives and the NNN_ prefix comes first, so the result can be
// neither "." nor ".." nor anything outside the folder. A hidden character
// becomes '_' as an unwanted byte does. Whole characters are dropped from the
// end of the part before ".wav" until the name fits.
void make_wav_name() {
    unsigned start = last_part_start(), end = src_len;
    bool own_end = ends_in_wav(src_fname + start, end - start);
    if (own_end) end -= wav_end_bytes;
    char head[16];
    std::snprintf(head, sizeof head, "%03u_", line_no);
    std::string tail(own_end ? src_fname + end : wav_end, wav_end_bytes);
    std::string part = names::hidden_replaced(src_fname + start, end - start, '_');
    std::string name = names::out_name(head, part.data(), part.size(), tail,
                                       {names::max_file_name, safe_output::output_name_room()},
                                       {safe_output::platform_name_char, safe_output::path_units}, portable_byte);
    safe_output::name_output(name.c_str());
}

}  // namespace rom2wav
