#include "clip.hpp"

#include "../output/image_rules.hpp"
#include "../text/report.hpp"
#include "../text/rom2wav_messages.hpp"
#include "../wav/bytes.hpp"
#include "state.hpp"

void check_clip() {
    // The converter evens every 12-bit clip: an odd count means another width.
    if (width_packs_pairs(cnv_bits) && data_n % 2 != 0) fail(msg_scriptin_odd, c_fname, line_no);
    // Summed in 64 bits: a count near 2^32 must not wrap back inside the image.
    if (hex_ad + clip_bytes(data_n, cnv_bits) > hex_top) fail(msg_scriptin_beyond, c_fname, line_no);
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
