// The Intel HEX record layout shared by whatever writes or reads the image.
#pragma once
#include <cstdint>

namespace rules {

constexpr std::uint8_t hex_type_data = 0x00;
constexpr std::uint8_t hex_type_end = 0x01;
constexpr std::uint8_t hex_type_segment_address = 0x02;  // read only: objcopy writes it
constexpr std::uint8_t hex_type_start_segment = 0x03;    // read only: a start address
constexpr std::uint8_t hex_type_linear_address = 0x04;
constexpr std::uint8_t hex_type_start_linear = 0x05;     // read only: a start address

constexpr std::uint32_t hex_block = 16;         // data bytes per record
constexpr std::uint32_t hex_segment = 0x10000;  // bytes one linear address record covers
constexpr std::uint8_t hex_pad = 0xFF;          // fill after the last image byte

// A record's text: the start code, then digit pairs for its bytes: the data
// count, the 16-bit address (upper byte first), the type, the data, the checksum.
constexpr char hex_start_code = ':';
constexpr unsigned hex_at_count = 0;             // where each field stands among the bytes
constexpr unsigned hex_at_address = 1;
constexpr unsigned hex_at_type = 3;
constexpr unsigned hex_at_data = 4;
constexpr unsigned hex_head_bytes = hex_at_data;  // count, address, type
constexpr unsigned hex_max_data = 255;           // what one count byte can say
constexpr unsigned hex_linear_address_bytes = 2; // the upper 16 bits of the address
constexpr unsigned hex_segment_address_bytes = 2; // the address divided by 16
constexpr unsigned hex_start_address_bytes = 4;   // of either start address record

// The 16-bit address of a record's bytes, and the first two data bytes as one
// value, as the address records give theirs: upper byte first.
inline std::uint16_t hex_record_address(const std::uint8_t* record) {
    return static_cast<std::uint16_t>(record[hex_at_address] << 8 | record[hex_at_address + 1]);
}

inline std::uint16_t hex_record_value(const std::uint8_t* record) {
    return static_cast<std::uint16_t>(record[hex_at_data] << 8 | record[hex_at_data + 1]);
}

// Two's complement of the low byte of the sum of the record's bytes.
inline std::uint8_t hex_checksum(std::uint32_t sum) {
    return static_cast<std::uint8_t>(0x100 - (sum & 0xFF));
}

}  // namespace rules
