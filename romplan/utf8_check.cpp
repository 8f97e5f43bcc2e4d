/*
 * Checks names as one running byte stream: the count of continuation bytes still due outlives each
 * call, so a character may span two names.
 */
#include "utf8_check.hpp"

#include "../image/char_rules.hpp"
#include "state.hpp"

void feed_utf8(const char* bytes) {
    for (const char* p = bytes; *p; ++p) {
        auto b = static_cast<unsigned char>(*p);
        if (utf8_pending > 0) {
            if ((b & 0xC0) == 0x80) {
                --utf8_pending;
                continue;
            }
            // The byte that came too early is not skipped: it is judged below as a new start.
            utf8_broken = true;
            utf8_pending = 0;
        }
        if (b < 0x80) continue;
        utf8_beyond_ascii = true;
        int more = utf8_continuations(b);
        if (more < 0) {
            utf8_broken = true;
        } else {
            utf8_pending = static_cast<unsigned>(more);
        }
    }
}

bool list_looks_utf8() { return utf8_beyond_ascii && !utf8_broken && utf8_pending == 0; }
