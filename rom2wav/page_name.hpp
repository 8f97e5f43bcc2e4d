// Names on the page, read by the console's rule: one coding decided for all the
// names alike (names/name_coding.hpp), no byte of one lost or taken for markup,
// shown by the one renderer of names (names/shown_name.hpp).
#pragma once
#include <string>

#include "../names/shown_name.hpp"

namespace rom2wav {

// A name's bytes as the script holds them, decoded by the coding all the
// script's names allow (script_names): a control character shows as its
// picture, a character a browser would hide or that reorders the text around
// it as <U+XXXX>, and in the escaped coding each byte beyond ASCII as <0xNN>.
void put_script_name(const std::string& bytes, names::NameBreaks breaks);

// The HEX file's and the script's paths as given, decided together.
void put_page_path(const char* path, names::NameBreaks breaks);

}  // namespace rom2wav
