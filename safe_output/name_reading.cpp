#include "name_reading.hpp"

#ifdef _WIN32
#include <windows.h>
#endif

#include "../names/utf8.hpp"
#include "platform.hpp"

namespace safe_output {

#ifdef _WIN32

namespace {

// A byte the code page has no character for becomes its default character,
// so that two such names may compare equal: they are then only numbered apart.
std::wstring wide(const std::string& name) {
    if (name.empty()) return {};
    int n = MultiByteToWideChar(CP_ACP, 0, name.data(), static_cast<int>(name.size()), nullptr, 0);
    if (n <= 0) return {};
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    if (MultiByteToWideChar(CP_ACP, 0, name.data(), static_cast<int>(name.size()), &out[0], n) != n) return {};
    return out;
}

}  // namespace

names::NameReader name_reader(const char*, std::size_t) { return {platform_name_char, path_units}; }

bool name_less(const std::string& a, const std::string& b) {
    std::wstring wa = wide(a), wb = wide(b);
    return CompareStringOrdinal(wa.data(), static_cast<int>(wa.size()), wb.data(), static_cast<int>(wb.size()),
                                TRUE) == CSTR_LESS_THAN;
}

#else

namespace {

// Any byte may stand in a Linux name: every character is plain here.
names::NameChar utf8_char(const char* p, unsigned left) {
    return {names::utf8_step(p, left), names::CharKind::plain, static_cast<unsigned char>(p[0])};
}

}  // namespace

names::NameReader name_reader(const char* name, std::size_t len) {
    return {names::utf8_text(name, len) ? utf8_char : platform_name_char, path_units};
}

bool name_less(const std::string& a, const std::string& b) { return a < b; }

#endif

}  // namespace safe_output
