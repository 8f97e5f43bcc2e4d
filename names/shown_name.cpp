#include "shown_name.hpp"

#include <cstdio>

namespace names {

namespace {

constexpr char replacement[] = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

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

void put_console(std::string& out, const char* p, NameChar c) {
    switch (c.kind) {
        case CharKind::control:
        case CharKind::invalid: put_code(out, "<0x%02X>", static_cast<unsigned char>(*p)); break;
        case CharKind::hidden: put_code(out, "<U+%04X>", static_cast<unsigned>(c.code)); break;
        case CharKind::plain: out.append(p, c.size); break;
    }
}

void put_page(std::string& out, const char* p, NameChar c, NameBreaks breaks) {
    auto first = static_cast<unsigned char>(*p);
    switch (c.kind) {
        case CharKind::control: put_code(out, "&#x%X;", first == 0x7F ? 0x2421u : 0x2400u + first); break;
        case CharKind::invalid: out += replacement; break;
        case CharKind::hidden: put_code(out, "&lt;U+%04X&gt;", static_cast<unsigned>(c.code)); break;
        case CharKind::plain:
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
    if (coding == NameCoding::escaped && static_cast<unsigned char>(*p) >= 0x80) {
        const char* format = mode == ShownMode::page ? "&lt;0x%02X&gt;" : "<0x%02X>";
        for (unsigned k = 0; k < c.size; ++k) put_code(out, format, static_cast<unsigned char>(p[k]));
        return;
    }
    if (mode == ShownMode::page) {
        put_page(out, p, c, breaks);
    } else {
        put_console(out, p, c);
    }
}

std::string shown_name(const std::string& name, NameCoding coding, ShownMode mode, NameBreaks breaks) {
    std::string out;
    bool utf8 = coding != NameCoding::cp932;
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
