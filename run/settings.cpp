#include "settings.hpp"

#include <cstdint>

#include "../image/number.hpp"
#include "../image/rates.hpp"
#include "../image/widths.hpp"
#include "../text/messages.hpp"
#include "../text/report.hpp"
#include "state.hpp"

void take_settings(const char* rate, const char* bits) {
    cnv_rate = static_cast<std::uint32_t>(parse_int(rate));
    if (cnv_rate < min_cnv_rate || cnv_rate > max_cnv_rate) fail(msg_rate_range, cnv_rate);
    cnv_bits = static_cast<std::uint16_t>(parse_int(bits));
    if (!is_image_width(cnv_bits)) fail(msg_bits_value, static_cast<unsigned>(cnv_bits));
}
