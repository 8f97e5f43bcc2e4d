// How the names of one list or script are to be read where they are shown in
// UTF-8 (a UTF-8 console, the page): decided once for all of them, so that
// every name reads alike, and the same for every tool that shows them.
#pragma once
#include <cstddef>

namespace names {

enum class NameCoding {
    utf8,     // every name is valid UTF-8 (plain ASCII among them)
    cp932,    // else every name is valid code page 932
    escaped,  // else: each byte beyond ASCII shown in a visible escaped form
};

// What the names fed so far allow.
struct NameCodings {
    bool utf8 = true;
    bool cp932 = true;
};

void feed_name(NameCodings& codings, const char* name, std::size_t len);

NameCoding coding_of(const NameCodings& codings);

}  // namespace names
