#include "locale_codeset.hpp"

// Windows asks its console instead (shell/console.cpp).
#ifndef _WIN32

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdlib>
#else
#include <langinfo.h>

#include <clocale>
#endif

namespace platform {

#ifdef __EMSCRIPTEN__

namespace {

const char* given(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool alnum(char c) { return (c >= '0' && c <= '9') || (lower(c) >= 'a' && lower(c) <= 'z'); }

// glibc compares codesets with their punctuation dropped and in lower case:
// "UTF-8", "utf8" and "Utf_8" are one.
bool names_utf8(const char* codeset) {
    const char* want = "utf8";
    for (; *codeset && *codeset != '@'; ++codeset) {
        if (!alnum(*codeset)) continue;
        if (!*want || lower(*codeset) != *want) return false;
        ++want;
    }
    return !*want;
}

// Whether glibc on the machine that runs the module would set the locale:
// the node variant asks the host (node_environment.js); elsewhere, as in the
// page, every locale counts as installed.
EM_JS(int, locale_installed, (const char* name), {
    var asked = Module['localeInstalled'];
    return asked ? asked(UTF8ToString(name)) : 1;
});

}  // namespace

const char* environment_codeset() {
    const char* name = given("LC_ALL");
    if (!name) name = given("LC_CTYPE");
    if (!name) name = given("LANG");
    const char* dot = nullptr;
    for (const char* p = name; p && *p && *p != '@'; ++p)
        if (*p == '.') dot = p;
    if (!dot || !names_utf8(dot + 1)) return "ANSI_X3.4-1968";
    return locale_installed(name) ? "UTF-8" : nullptr;
}

bool c_ctype() { return true; }

#else

const char* environment_codeset() { return std::setlocale(LC_CTYPE, "") ? nl_langinfo(CODESET) : nullptr; }

bool c_ctype() { return std::setlocale(LC_CTYPE, "C") != nullptr; }

#endif

}  // namespace platform

#endif
