#include "utf8_check.hpp"

#include "state.hpp"

namespace {

// The continuation bytes a lead byte announces, or -1 for a byte no sequence starts with.
int continuations(unsigned char b) {
    if (b >= 0xC2 && b <= 0xDF) return 1;
    if (b >= 0xE0 && b <= 0xEF) return 2;
    if (b >= 0xF0 && b <= 0xF4) return 3;
    return -1;
}

}  // namespace

void feed_utf8(const char* bytes) {
    for (const char* p = bytes; *p; ++p) {
        auto b = static_cast<unsigned char>(*p);
        if (utf8_pending > 0) {
            if ((b & 0xC0) == 0x80) {
                --utf8_pending;
                continue;
            }
            utf8_broken = true;
            utf8_pending = 0;
        }
        if (b < 0x80) continue;
        utf8_beyond_ascii = true;
        int more = continuations(b);
        if (more < 0) {
            utf8_broken = true;
        } else {
            utf8_pending = static_cast<unsigned>(more);
        }
    }
}

bool list_looks_utf8() { return utf8_beyond_ascii && !utf8_broken && utf8_pending == 0; }
