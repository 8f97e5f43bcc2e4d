#include "page_name.hpp"

#include <cstring>

#include "../image/char_rules.hpp"
#include "../image/name_coding.hpp"
#include "cp932_text.hpp"
#include "page_stream.hpp"
#include "state.hpp"

namespace {

constexpr char replacement[] = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

bool is_separator(unsigned char b) { return b == '_' || b == '-' || b == '.' || b == '/'; }

// One ASCII byte, escaped for HTML; a control character shows as its picture
// (U+2400 on), never as itself.
void put_ascii(unsigned char b, NameBreaks breaks) {
    if (is_control_byte(b)) {
        put_page_format("&#x%X;", b == 0x7F ? 0x2421u : 0x2400u + b);
    } else if (b == '&') {
        put_page_text("&amp;");
    } else if (b == '<') {
        put_page_text("&lt;");
    } else if (b == '>') {
        put_page_text("&gt;");
    } else if (b == '"') {
        put_page_text("&quot;");
    } else if (b == '\'') {
        put_page_text("&#39;");
    } else {
        char c = static_cast<char>(b);
        put_page_bytes(&c, 1);
        if (breaks == NameBreaks::at_separators && is_separator(b)) put_page_text("<wbr>");
    }
}

// Valid UTF-8 as a rule; a byte that starts no character (the script changed
// since it was first read) is U+FFFD, so nothing is dropped.
void put_utf8(const std::string& text, NameBreaks breaks) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t i = 0; i < text.size();) {
        if (bytes[i] < 0x80) {
            put_ascii(bytes[i++], breaks);
            continue;
        }
        char32_t code = 0;
        unsigned size = utf8_size(bytes + i, text.size() - i, code);
        if (size == 0) {
            put_page_text(replacement);
            ++i;
        } else if (is_c1_control(code) || is_format_char(code)) {
            put_page_format("&lt;U+%04X&gt;", static_cast<unsigned>(code));
            i += size;
        } else {
            put_page_bytes(text.data() + i, size);
            i += size;
        }
    }
}

void put_escaped_bytes(const std::string& text, NameBreaks breaks) {
    for (char c : text) {
        auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            put_ascii(b, breaks);
        } else {
            put_page_format("&lt;0x%02X&gt;", b);
        }
    }
}

void put_name(const std::string& bytes, NameCoding coding, NameBreaks breaks) {
    switch (coding) {
        case NameCoding::utf8: put_utf8(bytes, breaks); break;
        case NameCoding::cp932: put_utf8(cp932_to_utf8(bytes), breaks); break;
        case NameCoding::escaped: put_escaped_bytes(bytes, breaks); break;
    }
}

}  // namespace

void put_script_name(const std::string& bytes, NameBreaks breaks) {
    put_name(bytes, coding_of(script_names), breaks);
}

void put_page_path(const char* path, NameBreaks breaks) {
    NameCodings codings;
    feed_name(codings, hexin_fname, std::strlen(hexin_fname));
    feed_name(codings, scriptin_fname, std::strlen(scriptin_fname));
    put_name(path, coding_of(codings), breaks);
}
