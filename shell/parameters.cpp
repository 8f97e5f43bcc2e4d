/*
 * Reads a number from text, checks it against the image's rules and returns it, or fails with the
 * parameter's number and the value as converted.
 */
#include "parameters.hpp"

#include "../image/number.hpp"
#include "../image/rates.hpp"
#include "../image/widths.hpp"
#include "../text/shell_messages.hpp"
#include "failure.hpp"

namespace shell {

std::uint32_t read_rate(const char* text, unsigned number) {
    auto rate = static_cast<std::uint32_t>(rules::parse_int(text));
    if (rate < rules::min_cnv_rate || rate > rules::max_cnv_rate) fail(msg_rate_range, number, rate);
    return rate;
}

std::uint16_t read_width(const char* text, unsigned number) {
    auto bits = static_cast<std::uint16_t>(rules::parse_int(text));
    // A 16-bit value would be promoted to int in this variadic call; the cast passes an unsigned
    // instead.
    if (!rules::is_image_width(bits)) fail(msg_bits_value, number, static_cast<unsigned>(bits));
    return bits;
}

}  // namespace shell
