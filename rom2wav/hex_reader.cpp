#include "hex_reader.hpp"

#include <cstdint>
#include <cstring>

#include "../image/hex_record.hpp"
#include "../shell/failure.hpp"
#include "../text/rom2wav_messages.hpp"
#include "line_reader.hpp"
#include "state.hpp"

namespace rom2wav {

using shell::fail;
using shell::fail_errno;

namespace {

[[noreturn]] void fault(const char* msg) { fail(msg, hexin_fname, line_no); }

int digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The characters first, then whether their number matches the byte count. The
// line reader has kept the line within the longest record.
void decode_line() {
    if (line_len == 0 || line[0] != rules::hex_start_code) fault(msg_hexin_char);
    for (unsigned k = 1; k < line_len; ++k) {
        if (digit_value(line[k]) < 0) fault(msg_hexin_char);
    }
    unsigned digits = line_len - 1;
    if (digits % 2 != 0 || digits / 2 < rules::hex_head_bytes + 1) fault(msg_hexin_length);
    unsigned bytes = digits / 2;
    for (unsigned k = 0; k < bytes; ++k) {
        record[k] = static_cast<std::uint8_t>(digit_value(line[1 + 2 * k]) << 4 |
                                              digit_value(line[2 + 2 * k]));
    }
    if (bytes != rules::hex_head_bytes + record[rules::hex_at_count] + 1) fault(msg_hexin_length);
    std::uint32_t sum = 0;
    for (unsigned k = 0; k + 1 < bytes; ++k) sum += record[k];
    if (rules::hex_checksum(sum) != record[bytes - 1]) fault(msg_hexin_checksum);
}

void expect_count(unsigned count) {
    if (record[rules::hex_at_count] != count) fault(msg_hexin_length);
}

// A segment address record's value is the base over 16, a linear one's over 65536;
// the latest of either sets the base.
void take_base() {
    record_base_segment = record[rules::hex_at_type] == rules::hex_type_segment_address;
    expect_count(record_base_segment ? rules::hex_segment_address_bytes : rules::hex_linear_address_bytes);
    std::uint32_t value = rules::hex_record_value(record);
    record_base = record_base_segment ? value << 4 : value << 16;
}

std::uint64_t record_start() {
    return std::uint64_t{record_base} + rules::hex_record_address(record);
}

// Looked up only when two records disagree, by reading the file again from the
// start: a line number kept for every image byte would take four times the image.
unsigned first_line_of(std::uint32_t address, unsigned before_line) {
    if (std::fseek(hexin_fp, 0, SEEK_SET) != 0) fail_errno(msg_hexin_fseek, hexin_fname);
    start_lines(hexin_fp, hexin_fname, msg_hexin_fread, hex_max_line, msg_hexin_length);
    record_base = 0;
    record_base_segment = false;
    while (next_line() && line_no < before_line) {
        decode_line();
        std::uint8_t type = record[rules::hex_at_type];
        if (type == rules::hex_type_segment_address || type == rules::hex_type_linear_address) take_base();
        if (type == rules::hex_type_data && record_start() <= address &&
            address < record_start() + record[rules::hex_at_count]) {
            return line_no;
        }
    }
    fail(msg_hexin_changed, hexin_fname);
}

// The same byte twice is harmless; another byte for an address is a fault.
void put_byte(std::uint32_t address, std::uint8_t byte) {
    std::uint8_t& filled = image_filled[address / 8];
    std::uint8_t bit = static_cast<std::uint8_t>(1u << address % 8);
    if ((filled & bit) != 0 && image_buf[address] != byte) {
        unsigned line = line_no;
        fail(msg_hexin_overlap, hexin_fname, first_line_of(address, line), line);
    }
    filled = static_cast<std::uint8_t>(filled | bit);
    image_buf[address] = byte;
}

// Bytes between the records read so far and a record above them stay 0xFF;
// an empty record holds no byte and so cannot lie outside the image. Within a
// segment the offset would wrap round to its start, which no writer means.
void store_data() {
    unsigned count = record[rules::hex_at_count];
    if (count == 0) return;
    std::uint64_t address = record_start();
    if (record_base_segment && address - record_base + count > rules::hex_segment) fault(msg_hexin_segment);
    if (address + count > image_buf_size) fault(msg_hexin_address);
    auto start = static_cast<std::uint32_t>(address);
    if (start > image_top) std::memset(image_buf + image_top, rules::hex_pad, start - image_top);
    for (unsigned k = 0; k < count; ++k) put_byte(start + k, record[rules::hex_at_data + k]);
    if (start + count > image_top) image_top = start + count;
}

// One record; true when it is the end record. A start address says where a
// program begins, which a sound image has no use for.
bool read_record() {
    decode_line();
    switch (record[rules::hex_at_type]) {
    case rules::hex_type_data:
        store_data();
        return false;
    case rules::hex_type_end:
        expect_count(0);
        return true;
    case rules::hex_type_segment_address:
    case rules::hex_type_linear_address:
        take_base();
        return false;
    case rules::hex_type_start_segment:
    case rules::hex_type_start_linear:
        expect_count(rules::hex_start_address_bytes);
        return false;
    default:
        fault(msg_hexin_type);
    }
}

}  // namespace

void read_hex() {
    start_lines(hexin_fp, hexin_fname, msg_hexin_fread, hex_max_line, msg_hexin_length);
    bool ended = false;
    while (next_line()) {
        if (ended) fault(msg_hexin_after_end);
        ended = read_record();
    }
    if (!ended) fail(msg_hexin_no_end, hexin_fname, line_no + 1);
}

}  // namespace rom2wav
