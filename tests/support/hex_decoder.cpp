/*
 * Decodes HEX text line by line, stopping at the first fault with its line number in the error.
 * Each line is turned into checked bytes, split into a record and then applied to the image, with
 * the upper address carried from one record to the next. What was decoded before a fault stays in
 * the result.
 */
#include "hex_decoder.hpp"

namespace {

int digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The record's bytes from its digits, or an error text.
std::string record_bytes(const std::string& line, std::vector<std::uint8_t>& bytes) {
    if (line.empty() || line[0] != ':') return "no colon";
    // A colon and whole pairs of digits make an odd length.
    if (line.size() % 2 != 1) return "odd digit count";
    for (std::size_t i = 1; i < line.size(); i += 2) {
        int hi = digit(line[i]), lo = digit(line[i + 1]);
        if (hi < 0 || lo < 0) return "not an upper-case hex digit";
        bytes.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    if (bytes.size() < 5) return "too short";
    // The five are the count, two address bytes, the type and the checksum. The end record
    // :00000001FF has just these, with a count of 0, and sums to 0x01 + 0xFF = 256.
    if (bytes.size() != 5u + bytes[0]) return "byte count does not match";
    unsigned sum = 0;
    for (std::uint8_t b : bytes) sum += b;
    if (sum % 256 != 0) return "bad checksum";
    return "";
}

std::string add_record(const HexRecord& r, std::uint32_t& base, DecodedHex& hex) {
    switch (r.type) {
    case 0x00: {
        std::uint32_t at = base + r.address;
        // Data must start exactly where the image ends, which refuses gaps, overlaps and records
        // out of order alike.
        if (at != hex.image.size()) return "data not contiguous from address 0";
        hex.image.append(r.data.begin(), r.data.end());
        return "";
    }
    case 0x04:
        if (r.data.size() != 2 || r.address != 0) return "bad address record";
        // The two bytes are the address's upper half: 00 01 sets the base to 0x10000.
        base = static_cast<std::uint32_t>(r.data[0] << 8 | r.data[1]) << 16;
        return "";
    case 0x01:
        if (!r.data.empty() || r.address != 0) return "bad end record";
        return "";
    default:
        return "unexpected record type";
    }
}

}  // namespace

DecodedHex decode_hex(const std::string& text) {
    DecodedHex hex;
    std::uint32_t base = 0;
    bool ended = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find("\r\n", pos);
        // Worked out before the line is stored, so the first line is numbered 1.
        std::string where = "line " + std::to_string(hex.lines.size() + 1) + ": ";
        if (end == std::string::npos) {
            hex.error = where + "no CR LF";
            return hex;
        }
        std::string line = text.substr(pos, end - pos);
        pos = end + 2;
        hex.lines.push_back(line);
        if (ended) {
            hex.error = where + "after the end record";
            return hex;
        }
        std::vector<std::uint8_t> bytes;
        std::string error = record_bytes(line, bytes);
        if (!error.empty()) {
            hex.error = where + error;
            return hex;
        }
        HexRecord r{bytes[3], static_cast<std::uint16_t>(bytes[1] << 8 | bytes[2]),
                    std::vector<std::uint8_t>(bytes.begin() + 4, bytes.end() - 1)};
        error = add_record(r, base, hex);
        if (!error.empty()) {
            hex.error = where + error;
            return hex;
        }
        ended = r.type == 0x01;
        hex.records.push_back(r);
    }
    // Empty text comes here too, as the loop never runs.
    if (!ended) hex.error = "no end record";
    return hex;
}
