/*
 * Builds the copy byte by byte: a tab becomes <0x09>.
 */
#include "shown_name.hpp"

#include <cstdio>

std::string shown_name(const std::string& name) {
    std::string shown;
    for (char c : name) {
        // Where char is signed, bytes from 0x80 up would compare below 0x20.
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char code[8];
            std::snprintf(code, sizeof code, "<0x%02X>", byte);
            shown += code;
        } else {
            shown += c;
        }
    }
    return shown;
}
