#include "clip.hpp"

#include "../text/report.hpp"
#include "../text/rom2wav_messages.hpp"
#include "../wav/bytes.hpp"
#include "state.hpp"

// Summed in 64 bits: a count near 2^32 must not wrap back inside the image.
std::uint64_t clip_bytes() {
    std::uint64_t n = data_n;
    return cnv_bits == 16 ? n * 2 : cnv_bits == 8 ? n : n / 2 * 3;
}

void check_clip() {
    // The converter evens every 12-bit clip: an odd count means another width.
    if (cnv_bits == 12 && data_n % 2 != 0) fail(msg_scriptin_odd, c_fname, line_no);
    if (hex_ad + clip_bytes() > hex_top) fail(msg_scriptin_beyond, c_fname, line_no);
}

std::uint16_t clip_sample(std::uint32_t i) {
    // check_clip() has kept every offset below inside the image.
    if (cnv_bits == 16) return le16(hex_buf + hex_ad + 2 * i);
    if (cnv_bits == 8) return static_cast<std::uint16_t>(hex_buf[hex_ad + i] << 8);
    // A pair's middle byte holds the even sample's low nibble above the odd one's.
    const std::uint8_t* p = hex_buf + hex_ad + i / 2 * 3;
    if (i % 2 == 0) return static_cast<std::uint16_t>(p[0] << 8 | (p[1] & 0xF0));
    return static_cast<std::uint16_t>(p[2] << 8 | (p[1] & 0x0F) << 4);
}
