#include "page_name.hpp"

#include <cstring>

#include "../names/name_coding.hpp"
#include "cp932_text.hpp"
#include "page_stream.hpp"
#include "state.hpp"

namespace rom2wav {

namespace {

// Code page 932 names are turned to UTF-8 by the platform's converter first;
// a byte that then starts no character (the script changed since it was first
// read) is U+FFFD, so nothing is dropped.
void put_name(const std::string& bytes, names::NameCoding coding, names::NameBreaks breaks) {
    std::string shown;
    if (coding == names::NameCoding::cp932) {
        shown = names::shown_name(cp932_to_utf8(bytes), names::NameCoding::utf8, names::ShownMode::page, breaks);
    } else {
        shown = names::shown_name(bytes, coding, names::ShownMode::page, breaks);
    }
    put_page_bytes(shown.data(), shown.size());
}

}  // namespace

void put_script_name(const std::string& bytes, names::NameBreaks breaks) {
    put_name(bytes, names::coding_of(script_names), breaks);
}

void put_page_path(const char* path, names::NameBreaks breaks) {
    names::NameCodings codings;
    names::feed_name(codings, hexin_fname, std::strlen(hexin_fname));
    names::feed_name(codings, scriptin_fname, std::strlen(scriptin_fname));
    put_name(path, names::coding_of(codings), breaks);
}

}  // namespace rom2wav
