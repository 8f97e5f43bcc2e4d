// Reads an Intel HEX file back into the image it stands for, checking every
// record on the way, so tests never compare against text made the same way
// the converter makes it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct HexRecord {
    std::uint8_t type;
    std::uint16_t address;
    std::vector<std::uint8_t> data;
};

struct DecodedHex {
    std::string error;                 // empty when the whole file is sound
    std::vector<std::string> lines;    // each record's text, without its CR LF
    std::vector<HexRecord> records;
    std::string image;                 // the data bytes, in address order
};

// Accepts only what the converter may write: lines ending in CR LF, upper-case
// digits, valid checksums, types 00, 01 and 04, data from address 0 with no
// gap, and the end-of-file record as the last line.
DecodedHex decode_hex(const std::string& text);
