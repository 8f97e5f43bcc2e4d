#include "intel_hex.hpp"

#include <cstdint>

#include "../run/state.hpp"
#include "../text/messages.hpp"
#include "../text/report.hpp"
#include "intel_hex_record.hpp"

namespace {

// The error flag too: MinGW's printf returns success even when the write under it failed.
template <typename... Args>
void write(const char* format, Args... args) {
    if (std::fprintf(o_fp, format, args...) < 0 || std::ferror(o_fp)) {
        fail_errno(msg_hex_fprintf, o_fname);
    }
}

// One record: the checksum is summed from the very bytes that are printed.
void put_record(std::uint8_t type, std::uint16_t address, const std::uint8_t* data,
                unsigned count) {
    std::uint32_t sum = count + (address >> 8) + (address & 0xFF) + type;
    write(":%2.2X%4.4X%2.2X", count, address, type);
    for (unsigned k = 0; k < count; ++k) {
        write("%2.2X", data[k]);
        sum += data[k];
    }
    write("%2.2X\r\n", hex_checksum(sum));
}

void pad_image() {
    for (std::uint32_t a = hex_ad; a % hex_block != 0; ++a) hex_buf[a] = hex_pad;
}

}  // namespace

void put_hex() {
    pad_image();
    for (std::uint32_t a = 0; a < hex_ad; a += hex_block) {
        if (a % hex_segment == 0) {
            const std::uint8_t upper[2] = {static_cast<std::uint8_t>(a >> 24),
                                           static_cast<std::uint8_t>(a >> 16)};
            put_record(hex_type_linear_address, 0, upper, 2);
        }
        put_record(hex_type_data, static_cast<std::uint16_t>(a), hex_buf + a, hex_block);
    }
    put_record(hex_type_end, 0, nullptr, 0);
}
