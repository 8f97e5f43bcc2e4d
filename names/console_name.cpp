/*
 * Makes a name's visible form first and changes its encoding second, so the numbers in angle
 * brackets, being ASCII, come through the second step unchanged. Text is converted only where its
 * coding and the console's differ; otherwise, and for NameCoding::escaped, it is copied as it is.
 */
#include "console_name.hpp"

#include <cstdio>

#include "../text/cp932_utf8.hpp"
#include "cp932.hpp"
#include "name_chars.hpp"
#include "shown_name.hpp"
#include "utf8.hpp"

namespace names {

namespace {

void put_byte_numbers(std::string& out, const char* p, unsigned size) {
    for (unsigned k = 0; k < size; ++k) {
        char text[8];
        std::snprintf(text, sizeof text, "<0x%02X>", static_cast<unsigned char>(p[k]));
        out += text;
    }
}

// UTF-8 text on a code page 932 console, character by character.
bool cp932_of(const std::string& text, std::string& out, int& error) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = 0;
        unsigned size = utf8_size(p + i, text.size() - i, code);
        // A byte that starts no character is taken alone, so the loop still advances.
        if (size == 0) size = 1;
        const char* at = text.data() + i;
        i += size;
        // i is already past the character, so its first byte is at i - size.
        if (p[i - size] < 0x80) {
            out += *at;
            continue;
        }
        if (texts::cp932_from_utf8(at, size, out, error)) continue;
        // A refusal that leaves error at 0 costs only this character, written as numbers: a
        // refused C3 A9 becomes <0xC3><0xA9>. Any other error ends the conversion.
        if (error != 0) return false;
        put_byte_numbers(out, at, size);
    }
    return true;
}

}  // namespace

NameCoding console_reading(NameCoding list_coding, bool console_utf8, const std::string& name) {
#ifdef _WIN32
    if (!console_utf8) return coding_of_name(name);
#else
    static_cast<void>(console_utf8);
    static_cast<void>(name);
#endif
    return list_coding;
}

bool to_console(const std::string& text, NameCoding coding, bool console_utf8, std::string& out, int& error) {
    out.clear();
    if (coding == NameCoding::cp932 && console_utf8) return texts::utf8_from_cp932(text, out, error);
    if (coding == NameCoding::utf8 && !console_utf8) return cp932_of(text, out, error);
    out = text;
    return true;
}

bool console_name(const std::string& name, NameCoding coding, bool console_utf8, std::string& out, int& error) {
    std::string shown = shown_name(name, coding, ShownMode::console, NameBreaks::none);
    return to_console(shown, coding, console_utf8, out, error);
}

// ASCII shows as itself anywhere; beyond it only the console's own encoding.
bool console_shows_itself(const std::string& name, NameCoding coding, bool console_utf8) {
    if (!name_printable(name.c_str())) return false;
    bool ascii = true;
    for (char c : name) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) return true;
    // name_printable() picks its own reading of the name, so validity in the console's encoding is
    // tested here as well.
    if (console_utf8) return coding == NameCoding::utf8 && utf8_text(name.data(), name.size());
    return coding == NameCoding::cp932 && cp932_text(name.data(), name.size());
}

}  // namespace names
