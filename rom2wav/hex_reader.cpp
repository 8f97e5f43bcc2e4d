#include "hex_reader.hpp"

#include <cstdint>
#include <cstring>

#include "../text/report.hpp"
#include "../text/rom2wav_messages.hpp"
#include "line_reader.hpp"
#include "state.hpp"

namespace {

[[noreturn]] void fault(const char* msg) { fail(msg, o_fname, line_no); }

int digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The characters first, then whether their number matches the byte count.
void decode_line() {
    if (line_len == 0 || line[0] != hex_start_code) fault(msg_hexin_char);
    for (unsigned k = 1; k < line_len; ++k) {
        if (digit_value(line[k]) < 0) fault(msg_hexin_char);
    }
    unsigned digits = line_len - 1;
    if (digits % 2 != 0 || digits / 2 < hex_head_bytes + 1) fault(msg_hexin_length);
    unsigned bytes = digits / 2;
    for (unsigned k = 0; k < bytes; ++k) {
        record[k] = static_cast<std::uint8_t>(digit_value(line[1 + 2 * k]) << 4 |
                                              digit_value(line[2 + 2 * k]));
    }
    if (bytes != hex_head_bytes + record[0] + 1) fault(msg_hexin_length);
    std::uint32_t sum = 0;
    for (unsigned k = 0; k + 1 < bytes; ++k) sum += record[k];
    if (hex_checksum(sum) != record[bytes - 1]) fault(msg_hexin_checksum);
}

// Bytes between the records read so far and a record above them stay 0xFF;
// an empty record holds no byte and so cannot lie outside the image.
void store_data() {
    unsigned count = record[0];
    if (count == 0) return;
    std::uint64_t address = static_cast<std::uint64_t>(upper_address) << 16 |
                            static_cast<std::uint32_t>(record[1] << 8 | record[2]);
    if (address + count > hex_buf_size) fault(msg_hexin_address);
    auto start = static_cast<std::uint32_t>(address);
    if (start > hex_top) std::memset(hex_buf + hex_top, hex_pad, start - hex_top);
    std::memcpy(hex_buf + start, record + hex_head_bytes, count);
    if (start + count > hex_top) hex_top = start + count;
}

// One record; true when it is the end record.
bool read_record() {
    decode_line();
    switch (record[3]) {
    case hex_type_data:
        store_data();
        return false;
    case hex_type_end:
        if (record[0] != 0) fault(msg_hexin_length);
        return true;
    case hex_type_linear_address:
        if (record[0] != hex_linear_address_bytes) fault(msg_hexin_length);
        upper_address = static_cast<std::uint32_t>(record[4] << 8 | record[5]);
        return false;
    default:
        fault(msg_hexin_type);
    }
}

}  // namespace

void read_hex() {
    start_lines(o_fp, o_fname, msg_hexin_fread, hex_max_line, msg_hexin_length);
    bool ended = false;
    while (next_line()) {
        if (ended) fault(msg_hexin_after_end);
        ended = read_record();
    }
    if (!ended) fail(msg_hexin_no_end, o_fname, line_no + 1);
}
