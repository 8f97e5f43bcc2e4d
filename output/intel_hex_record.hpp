// The Intel HEX record layout shared by whatever writes or reads the image.
#pragma once
#include <cstdint>

constexpr std::uint8_t hex_type_data = 0x00;
constexpr std::uint8_t hex_type_end = 0x01;
constexpr std::uint8_t hex_type_linear_address = 0x04;

constexpr std::uint32_t hex_block = 16;         // data bytes per record
constexpr std::uint32_t hex_segment = 0x10000;  // bytes one linear address record covers
constexpr std::uint8_t hex_pad = 0xFF;          // fill after the last image byte

// Two's complement of the low byte of the sum of the record's bytes.
inline std::uint8_t hex_checksum(std::uint32_t sum) {
    return static_cast<std::uint8_t>(0x100 - (sum & 0xFF));
}
