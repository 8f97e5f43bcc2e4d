#include "shell_quote.hpp"

#include <cstdio>

#ifdef _WIN32
#include <cstddef>
#include <vector>

#include "cp932.hpp"
#include "utf8.hpp"

namespace names {

namespace {

// PowerShell ends a single-quoted string at any of five quotes, U+0027 and
// U+2018 to U+201B, and reads two of them in a row as one literal quote.
bool powershell_quote(char32_t c) { return c == 0x27 || (c >= 0x2018 && c <= 0x201B); }

// The quotes among code page 932 characters: ' and the two of U+2018 and
// U+2019 that the code page has, 81 65 and 81 66.
bool cp932_quote(const unsigned char* p, unsigned size) {
    if (size == 1) return p[0] == '\'';
    return size == 2 && p[0] == 0x81 && (p[1] == 0x65 || p[1] == 0x66);
}

// At each byte where a quote starts, its size. The name is walked by code page
// 932 characters, so a second byte is never taken for a quote of its own; a
// name that is valid UTF-8 too is walked again, for a console set to UTF-8.
// The quotes of the two walks never share a byte.
std::vector<unsigned> quote_sizes(const std::string& path) {
    const auto* p = reinterpret_cast<const unsigned char*>(path.data());
    std::size_t n = path.size();
    std::vector<unsigned> sizes(n, 0);
    for (std::size_t i = 0; i < n;) {
        unsigned size = cp932_size(p + i, n - i);
        if (size == 0) size = 1;
        if (cp932_quote(p + i, size)) sizes[i] = size;
        i += size;
    }
    if (!utf8_text(path.data(), n)) return sizes;
    for (std::size_t i = 0; i < n;) {
        char32_t code = 0;
        unsigned size = utf8_size(p + i, n - i, code);
        if (powershell_quote(code)) sizes[i] = size;
        i += size;
    }
    return sizes;
}

}  // namespace

// In single quotes, every quote doubled.
std::string shell_quoted(const std::string& path) {
    std::vector<unsigned> sizes = quote_sizes(path);
    std::string text = "'";
    for (std::size_t i = 0; i < path.size();) {
        if (sizes[i] == 0) {
            text += path[i++];
            continue;
        }
        text.append(path, i, sizes[i]).append(path, i, sizes[i]);
        i += sizes[i];
    }
    return text + "'";
}

std::string shell_spelled(const std::string&) { return ""; }

}  // namespace names

#else

namespace names {

// A single quote ends the quoted text, is escaped, and opens it again.
std::string shell_quoted(const std::string& path) {
    std::string text = "'";
    for (char c : path) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

namespace {

// Bytes that no shell and no printf reads as anything but themselves; a
// leading '-' would be taken for printf's option.
bool plain_byte(unsigned char c, bool first) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    if (c == '-') return !first;
    for (char p : std::string(" ._+,:=@/")) {
        if (c == static_cast<unsigned char>(p)) return true;
    }
    return false;
}

}  // namespace

// Every byte but the plain ones as \NNN, which printf turns into that byte:
// '\', '%', '\'' and every control among them.
std::string shell_spelled(const std::string& path) {
    if (path.empty() || path.back() == '\n') return "";
    std::string format;
    for (char c : path) {
        auto b = static_cast<unsigned char>(c);
        if (plain_byte(b, format.empty())) {
            format += c;
            continue;
        }
        char octal[8];
        std::snprintf(octal, sizeof octal, "\\%03o", b);
        format += octal;
    }
    return "\"$(printf '" + format + "')\"";
}

}  // namespace names

#endif

namespace names {

std::string shell_word(const std::string& path, bool shown_as_itself) {
    return shown_as_itself ? shell_quoted(path) : shell_spelled(path);
}

namespace {

bool printable_ascii(char32_t c) { return c >= 0x20 && c < 0x7F; }

// A character beyond the 16 bits of [char] takes its code point whole.
std::string powershell_char(char32_t c) {
    char text[48];
    const char* format = c > 0xFFFF ? "+[char]::ConvertFromUtf32(0x%X)" : "+[char]0x%04X";
    std::snprintf(text, sizeof text, format, static_cast<unsigned>(c));
    return text;
}

}  // namespace

// It starts from '', so that + joins text even where the first part is a [char].
std::string powershell_built(const std::u32string& text) {
    std::string out = "(''";
    for (std::size_t i = 0; i < text.size();) {
        if (!printable_ascii(text[i])) {
            out += powershell_char(text[i++]);
            continue;
        }
        out += "+'";
        for (; i < text.size() && printable_ascii(text[i]); ++i) {
            if (text[i] == '\'') out += '\'';
            out += static_cast<char>(text[i]);
        }
        out += "'";
    }
    return out + ")";
}

}  // namespace names
