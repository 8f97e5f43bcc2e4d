/*
 * Encodes bytes into printable words and back; encoding '%' itself is what makes the way back
 * unambiguous.
 */
#include "percent_coding.hpp"

std::string percent_encoded(const std::string& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        if (c > 0x20 && c < 0x7F && c != '%' && c != ':') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

std::string percent_decoded(const std::string& text) {
    std::string out;
    for (std::size_t k = 0; k < text.size(); ++k) {
        // A '%' without two characters after it is kept as it stands: "%41" gives "A", "%4" stays.
        // Two characters that begin no hex number make std::stoi throw.
        if (text[k] == '%' && k + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(k + 1, 2), nullptr, 16));
            k += 2;
        } else {
            out += text[k];
        }
    }
    return out;
}
