// A name read character by character, in code page 932 or in UTF-8: what of
// it a terminal would not show as it is. The one model of a name's characters,
// which the platform's own reading of a file name (safe_output/platform.hpp)
// gives too.
#pragma once
#include <cstddef>

namespace names {

enum class CharKind {
    plain,    // shown as itself
    control,  // a C0 control or DEL
    hidden,   // UTF-8: one of hidden_chars.hpp's (a C1 control, a format character, a separator)
    invalid   // a byte that starts no valid character
};

struct NameChar {
    unsigned size;  // its bytes, at least 1
    CharKind kind;
    char32_t code;  // UTF-8: its code point; else its first byte
};

// The C0 controls and DEL, the same bytes in both encodings.
bool is_control_byte(unsigned char c);

// Whether a name's characters are read as UTF-8. Windows takes names in code
// page 932, but for one that is valid UTF-8 and holds a hidden character;
// elsewhere a name that is valid UTF-8 is read so, one that is valid code page
// 932 in that code page, and one valid in neither as UTF-8.
bool name_in_utf8(const char* name, std::size_t len);

// The character at p, with left > 0 bytes from p on, read as UTF-8 or as
// code page 932.
NameChar name_char(const char* p, std::size_t left, bool utf8);

// Whether every character of the name shows as itself: only then is the name
// printed in a command, or repeated raw.
bool name_printable(const char* name);

}  // namespace names
