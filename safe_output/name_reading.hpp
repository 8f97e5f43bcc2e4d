// A name as the platform's file system reads it: where its characters fall,
// and which names it tells apart.
#pragma once
#include <cstddef>
#include <string>

#include "../names/out_name.hpp"

namespace safe_output {

// How a new name made from this one reads its characters, so that a cut never
// splits one: Windows reads every name in its ANSI code page; Linux keeps
// names as bytes, read in the encoding the name decodes in, UTF-8, else code
// page 932 (where wav2rom's lists come from).
names::NameReader name_reader(const char* name, std::size_t len);

// Linux: a name is its bytes, and two names differ where a byte does.
// Windows: NTFS takes names that differ only in case for one, in every
// script (Ä and ä, Ａ and ａ): compared without regard to case by
// CompareStringOrdinal, the names read in the ANSI code page.
bool name_less(const std::string& a, const std::string& b);

}  // namespace safe_output
