/*
 * Narrows down the encodings that fit all names fed so far; one ruled out stays out, and UTF-8
 * wins while both remain.
 */
#include "name_coding.hpp"

#include "cp932.hpp"
#include "utf8.hpp"

namespace names {

void feed_name(NameCodings& codings, const char* name, std::size_t len) {
    if (codings.utf8 && !utf8_text(name, len)) codings.utf8 = false;
    if (codings.cp932 && !cp932_text(name, len)) codings.cp932 = false;
}

NameCoding coding_of(const NameCodings& codings) {
    if (codings.utf8) return NameCoding::utf8;
    if (codings.cp932) return NameCoding::cp932;
    return NameCoding::escaped;
}

}  // namespace names
