/*
 * Turns a name's bytes into text for display, one character at a time: name_char() cuts off and
 * classifies the next character, put_shown_char() appends its form for the console or the page,
 * and the walk moves on by that character's size. No state outlives a call; the helpers only
 * append to the caller's string.
 */
#include "shown_name.hpp"

#include <cstdio>

#include "console_char.hpp"

namespace names {

namespace {

constexpr char replacement[] = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// The format must take exactly one unsigned. The longest text formed here, a hidden U+10FFFF with
// its escaped brackets, is 16 characters, so 24 bytes hold it.
void put_code(std::string& out, const char* format, unsigned code) {
    char text[24];
    std::snprintf(text, sizeof text, format, code);
    out += text;
}

bool breaks_after(char b) { return b == '_' || b == '-' || b == '.' || b == '/'; }

// One printable ASCII byte on the page, markup escaped.
void put_page_ascii(std::string& out, char b, NameBreaks breaks) {
    switch (b) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default:
            out += b;
            if (breaks == NameBreaks::at_separators && breaks_after(b)) out += "<wbr>";
    }
}

void put_page(std::string& out, const char* p, NameChar c, NameBreaks breaks) {
    auto first = static_cast<unsigned char>(*p);
    switch (c.kind) {
        // Byte 0x09 becomes U+2409; 0x7F lies outside that run and has its own picture, U+2421.
        case CharKind::control: put_code(out, "&#x%X;", first == 0x7F ? 0x2421u : 0x2400u + first); break;
        case CharKind::invalid: out += replacement; break;
        case CharKind::hidden: put_code(out, "&lt;U+%04X&gt;", static_cast<unsigned>(c.code)); break;
        case CharKind::plain:
            // A code page 932 character may have 0x5F, the underscore, as its second byte: copied
            // whole, it cannot get a break inside it.
            if (c.size == 1 && first < 0x80) {
                put_page_ascii(out, *p, breaks);
            } else {
                out.append(p, c.size);
            }
            break;
    }
}

}  // namespace

void put_shown_char(std::string& out, const char* p, NameChar c, NameCoding coding, ShownMode mode,
                    NameBreaks breaks) {
    if (mode == ShownMode::console) {
        char form[console_char_max];
        out.append(form, console_char(p, c, coding, form));
        return;
    }
    // Comes before the kind is looked at; ASCII bytes still go on to put_page() for escaping.
    if (coding == NameCoding::escaped && static_cast<unsigned char>(*p) >= 0x80) {
        for (unsigned k = 0; k < c.size; ++k) put_code(out, "&lt;0x%02X&gt;", static_cast<unsigned char>(p[k]));
        return;
    }
    put_page(out, p, c, breaks);
}

std::string shown_name(const std::string& name, NameCoding coding, ShownMode mode, NameBreaks breaks) {
    std::string out;
    bool utf8 = coding != NameCoding::cp932;
    // The loop ends only because c.size is at least 1.
    for (std::size_t i = 0; i < name.size();) {
        NameChar c = name_char(name.data() + i, name.size() - i, utf8);
        put_shown_char(out, name.data() + i, c, coding, mode, breaks);
        i += c.size;
    }
    return out;
}

NameCoding coding_of_name(const std::string& name) {
    return name_in_utf8(name.data(), name.size()) ? NameCoding::utf8 : NameCoding::cp932;
}

std::string console_shown(const std::string& name) {
    return shown_name(name, coding_of_name(name), ShownMode::console, NameBreaks::none);
}

}  // namespace names
