#include "settings.hpp"

#include "../image/number.hpp"
#include "../image/rates.hpp"
#include "../image/widths.hpp"
#include "../text/messages.hpp"
#include "../text/report.hpp"

namespace doors {

// Unsigned as wav2rom stores them, so that -1 is refused as 4294967295 and a
// bit count of 65536 + 8 is taken as 8.
Settings read_settings(const char* rate, const char* bits) {
    Settings s;
    s.rate = static_cast<std::uint32_t>(parse_int(rate));
    if (s.rate < min_cnv_rate || s.rate > max_cnv_rate) fail(msg_rate_range, s.rate);
    s.bits = static_cast<std::uint16_t>(parse_int(bits));
    if (!is_image_width(s.bits)) fail(msg_bits_value, static_cast<unsigned>(s.bits));
    return s;
}

}  // namespace doors
