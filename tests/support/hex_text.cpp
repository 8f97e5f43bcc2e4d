/*
 * Builds HEX text from raw bytes: hex_file cuts the image into blocks and hex_record frames each
 * one. An empty image gives the end record alone.
 */
#include "hex_text.hpp"

#include <cstdio>

std::string hex_record(std::uint8_t type, std::uint16_t address, const std::string& data) {
    // The length goes into a single byte, so data may hold 255 bytes at most.
    std::string bytes = std::string(1, static_cast<char>(data.size())) +
                        static_cast<char>(address >> 8) + static_cast<char>(address & 0xFF) +
                        static_cast<char>(type) + data;
    unsigned sum = 0;
    for (unsigned char c : bytes) sum += c;
    // The checksum brings the sum to a multiple of 256. The outer modulo turns 0x100 into 0 when
    // the sum already is one.
    bytes += static_cast<char>((0x100 - sum % 0x100) % 0x100);
    std::string text = ":";
    char digits[3];
    for (unsigned char c : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", c);
        text += digits;
    }
    return text + "\r\n";
}

std::string hex_file(const std::string& image) {
    std::string text;
    for (std::size_t a = 0; a < image.size(); a += 16) {
        if (a % 0x10000 == 0) {
            auto upper = static_cast<std::uint16_t>(a >> 16);
            text += hex_record(
                4, 0, std::string{static_cast<char>(upper >> 8), static_cast<char>(upper & 0xFF)});
        }
        std::string block = image.substr(a, 16);
        block.resize(16, '\xFF');
        text += hex_record(0, static_cast<std::uint16_t>(a & 0xFFFF), block);
    }
    return text + ":00000001FF\r\n";
}
