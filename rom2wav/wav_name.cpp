#include "wav_name.hpp"

#include <cstdio>
#include <cstring>

#include "../image/cp932.hpp"
#include "../safe_output/output_file.hpp"
#include "../safe_output/platform.hpp"
#include "state.hpp"

namespace {

constexpr char wav_end[] = ".wav";
constexpr unsigned wav_end_bytes = 4;

// Bytes from 0x80 up are characters of the list's code page and stay.
char kept(char c) {
    bool ascii_kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                      (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
    return ascii_kept || static_cast<unsigned char>(c) >= 0x80 ? c : '_';
}

// Both separators on every platform, since the list may come from either; the
// scan steps over double-byte characters, whose second byte can be 0x5C.
unsigned last_part_start() {
    unsigned start = 0;
    for (unsigned k = 0; k < src_len;) {
        unsigned n = cp932_char_bytes(src_fname + k, src_len - k);
        k += n;
        if (n == 1 && (src_fname[k - 1] == '/' || src_fname[k - 1] == '\\')) start = k;
    }
    return start;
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
// neither "." nor ".." nor anything outside the folder. Whole characters are
// dropped from the end of the part before ".wav" until the name fits.
void make_wav_name() {
    unsigned start = last_part_start(), end = src_len;
    bool own_end = ends_in_wav(src_fname + start, end - start);
    if (own_end) end -= wav_end_bytes;
    char name[max_file_name + 1];
    auto len = static_cast<unsigned>(std::snprintf(name, sizeof name, "%03u_", line_no));
    unsigned units = len;
    for (unsigned k = start; k < end;) {
        NameChar c = name_char(src_fname + k, end - k);
        unsigned bytes = c.readable ? c.bytes : 1;
        if (units + c.units + wav_end_bytes > output_name_room() ||
            len + bytes + wav_end_bytes > max_file_name) {
            break;
        }
        if (bytes == 1) {
            name[len++] = c.readable ? kept(src_fname[k]) : '_';
        } else {
            std::memcpy(name + len, src_fname + k, bytes);
            len += bytes;
        }
        units += c.units;
        k += bytes;
    }
    std::memcpy(name + len, own_end ? src_fname + end : wav_end, wav_end_bytes);
    name[len + wav_end_bytes] = '\0';
    name_output(name);
}
