// A name as a reader sees it, on the console or on an HTML page: every
// character that would not show as itself (a control, a character that is
// hidden or reorders the text around it, a byte that starts no character)
// in a visible form, so that what is shown is what the name holds.
#pragma once
#include <cstddef>
#include <string>

#include "name_chars.hpp"
#include "name_coding.hpp"

namespace names {

enum class ShownMode {
    console,  // a control or an invalid byte as <0xNN>, a hidden character as <U+XXXX>
    page,     // HTML text, markup escaped: a control as its picture (U+2400 on), a
              // hidden character as <U+XXXX>, an invalid byte as U+FFFD
};

// Where a page's name may break: after '_', '-', '.' and '/' (a <wbr> each),
// or nowhere, as in a title, which holds text alone.
enum class NameBreaks { at_separators, none };

// Appends the character c at p as mode shows it, read as coding says: in
// NameCoding::escaped (read as UTF-8) each byte beyond ASCII by its number,
// <0xNN>, whatever character it belongs to.
void put_shown_char(std::string& out, const char* p, NameChar c, NameCoding coding, ShownMode mode,
                    NameBreaks breaks);

// The whole name so. In code page 932 the characters stay in their bytes:
// turning them to UTF-8 is the platform converter's, the caller's.
std::string shown_name(const std::string& name, NameCoding coding, ShownMode mode, NameBreaks breaks);

// How a name read alone is read: UTF-8 or code page 932, as name_in_utf8() says.
NameCoding coding_of_name(const std::string& name);

// A name read alone, as the console shows it.
std::string console_shown(const std::string& name);

}  // namespace names
