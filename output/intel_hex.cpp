#include "intel_hex.hpp"

#include <array>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "../image/hex_record.hpp"
#include "../shell/failure.hpp"
#include "../state/state.hpp"
#include "../text/messages.hpp"

using shell::fail_errno;

namespace {

// The records are built as text in a block and written a whole block at a
// time; a block is a multiple of the usual disk block so writes stay aligned.
constexpr std::size_t text_block = 0x10000;
// The longest record: a start code, count, address, type, 16 data bytes and
// the checksum as digit pairs, then CR LF.
constexpr std::size_t longest_record = 1 + 2 * (rules::hex_head_bytes + rules::hex_block + 1) + 2;

struct Text {
    char bytes[text_block + 2 * longest_record];
    std::size_t size;
};

// The two upper-case digits of every byte value, in order.
constexpr std::array<char, 512> make_digits() {
    std::array<char, 512> digits{};
    constexpr char hex[] = "0123456789ABCDEF";
    for (unsigned b = 0; b < 256; ++b) {
        digits[2 * b] = hex[b >> 4];
        digits[2 * b + 1] = hex[b & 0xF];
    }
    return digits;
}
constexpr std::array<char, 512> digits = make_digits();

// The error flag too: MinGW's writes can return success when the write under them failed.
void write(const char* bytes, std::size_t size) {
    if (std::fwrite(bytes, 1, size, o_fp) != size || std::ferror(o_fp)) {
        fail_errno(*o_write_msg, o_fname);
    }
}

char* put_byte(char* out, std::uint8_t b) {
    std::memcpy(out, &digits[2 * static_cast<std::size_t>(b)], 2);
    return out + 2;
}

// A byte of the record's head, added to the sum as it is printed.
char* put_summed(char* out, std::uint8_t b, std::uint32_t& sum) {
    sum += b;
    return put_byte(out, b);
}

// The digit pairs of count data bytes; returns their sum.
std::uint32_t put_data(char*& out, const std::uint8_t* data, unsigned count) {
#if defined(__SSE2__)
    // A full record's 16 bytes become 32 digits in two vector stores.
    if (count == 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data));
        const __m128i nibble = _mm_set1_epi8(0x0F);
        const __m128i lo = _mm_and_si128(bytes, nibble);
        const __m128i hi = _mm_and_si128(_mm_srli_epi16(bytes, 4), nibble);
        // '0' + n, and 7 more from 10 up, so that 10 is 'A'.
        auto ascii = [](__m128i n) {
            __m128i letters = _mm_and_si128(_mm_cmpgt_epi8(n, _mm_set1_epi8(9)), _mm_set1_epi8(7));
            return _mm_add_epi8(_mm_add_epi8(n, _mm_set1_epi8('0')), letters);
        };
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), ascii(_mm_unpacklo_epi8(hi, lo)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), ascii(_mm_unpackhi_epi8(hi, lo)));
        out += 32;
        const __m128i halves = _mm_sad_epu8(bytes, _mm_setzero_si128());
        return static_cast<std::uint32_t>(_mm_cvtsi128_si32(halves) +
                                          _mm_cvtsi128_si32(_mm_srli_si128(halves, 8)));
    }
#endif
    std::uint32_t sum = 0;
    for (unsigned k = 0; k < count; ++k) {
        out = put_byte(out, data[k]);
        sum += data[k];
    }
    return sum;
}

// One record: the checksum is summed from the very bytes that are printed.
void put_record(Text& text, std::uint8_t type, std::uint16_t address,
                const std::uint8_t* data, unsigned count) {
    char* out = text.bytes + text.size;
    std::uint32_t sum = 0;
    *out++ = rules::hex_start_code;
    out = put_summed(out, static_cast<std::uint8_t>(count), sum);
    out = put_summed(out, static_cast<std::uint8_t>(address >> 8), sum);
    out = put_summed(out, static_cast<std::uint8_t>(address), sum);
    out = put_summed(out, type, sum);
    sum += put_data(out, data, count);
    out = put_byte(out, rules::hex_checksum(sum));
    *out++ = '\r';
    *out++ = '\n';
    text.size = static_cast<std::size_t>(out - text.bytes);
    if (text.size >= text_block) {
        write(text.bytes, text_block);
        text.size -= text_block;
        std::memmove(text.bytes, text.bytes + text_block, text.size);
    }
}

void pad_image() {
    for (std::uint32_t a = hex_ad; a % rules::hex_block != 0; ++a) hex_buf[a] = rules::hex_pad;
}

}  // namespace

void put_hex() {
    Text text;
    text.size = 0;
    pad_image();
    for (std::uint32_t a = 0; a < hex_ad; a += rules::hex_block) {
        if (a % rules::hex_segment == 0) {
            const std::uint8_t upper[2] = {static_cast<std::uint8_t>(a >> 24),
                                           static_cast<std::uint8_t>(a >> 16)};
            put_record(text, rules::hex_type_linear_address, 0, upper, 2);
        }
        put_record(text, rules::hex_type_data, static_cast<std::uint16_t>(a), hex_buf + a, rules::hex_block);
    }
    put_record(text, rules::hex_type_end, 0, nullptr, 0);
    write(text.bytes, text.size);
}
