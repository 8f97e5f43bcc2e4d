// Intel HEX text written by hand for rom2wav's tests, record by record.
#pragma once
#include <cstdint>
#include <string>

// One record line, its checksum worked out, ending in CR LF.
std::string hex_record(std::uint8_t type, std::uint16_t address, const std::string& data);

// The image as 16-byte data records from address 0, the last one padded with
// 0xFF, a linear address record before each 64 KiB, then the end record.
std::string hex_file(const std::string& image);
