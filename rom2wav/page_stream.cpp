/*
 * Gathers the page's pieces in one static block and hands it to write_output when the next piece
 * does not fit. Text, formatted and percent-encoded pieces all go through put_page_bytes, which
 * keeps their order. After the last piece flush_page must run, or what the block still holds is
 * not written.
 */
#include "page_stream.hpp"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "../text/page_messages.hpp"
#include "../shell/failure.hpp"
#include "../safe_output/output_file.hpp"
#include "state.hpp"

namespace rom2wav {

using shell::fail_errno;

namespace {

char page_block[65536];
std::size_t page_block_len;

}  // namespace

void put_page_bytes(const char* bytes, std::size_t n) {
    if (page_block_len + n > sizeof page_block) flush_page();
    // Such a piece has already forced the flush above, so writing it directly keeps the order.
    if (n > sizeof page_block) {
        safe_output::write_output(bytes, n);
        return;
    }
    std::memcpy(page_block + page_block_len, bytes, n);
    page_block_len += n;
}

void put_page_text(const char* text) { put_page_bytes(text, std::strlen(text)); }

void put_page_format(const char* format, ...) {
    char piece[1024];
    std::va_list args;
    va_start(args, format);
    int n = std::vsnprintf(piece, sizeof piece, format, args);
    va_end(args);
    // vsnprintf returns the length it wanted: 1023 fits, 1024 or more means the piece was cut.
    if (n < 0 || n >= static_cast<int>(sizeof piece)) fail_errno(msg_pageout_fwrite, safe_output::out_fname);
    put_page_bytes(piece, static_cast<std::size_t>(n));
}

void put_page_percent_encoded(const std::string& name) {
    for (char c : name) {
        // Unsigned, so that byte 0xE3 gives %E3 and not a sign-extended %FFFFFFE3.
        auto b = static_cast<unsigned char>(c);
        bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                     b == '-' || b == '.' || b == '_' || b == '~';
        if (plain) {
            put_page_bytes(&c, 1);
        } else {
            put_page_format("%%%02X", b);
        }
    }
}

void flush_page() {
    if (page_block_len > 0) safe_output::write_output(page_block, page_block_len);
    page_block_len = 0;
}

}  // namespace rom2wav
