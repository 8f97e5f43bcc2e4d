// The names a list makes wav2rom open, by the rules of image/list_rules.hpp.
#pragma once
#include <cstdio>

namespace listnames {

// Writes to out each name the list open as list gives, in order, followed by a
// NUL: a name is a C string to the converter, so it ends at its first NUL.
// False when the list cannot be read or out cannot be written.
bool put_opened_names(std::FILE* list, std::FILE* out);

}  // namespace listnames
