/*
 * Picks the language from an explicit setting first, and from the system's locale or UI language
 * when that asks nothing. console_language gathers the inputs; the two choosers work from their
 * arguments alone and are compiled on both platforms.
 */
#include "language.hpp"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

namespace shell {

namespace {

// Changes ASCII letters only, so unlike std::tolower it does not depend on the locale.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// What the variable asks for; false when it asks nothing.
bool setting_asks(const char* setting, Language& language) {
    // Only values of exactly two characters pass, so "ja_JP" asks nothing. The tests run from left
    // to right and stop at the first NUL, so nothing past the end is read.
    if (!setting || !setting[0] || !setting[1] || setting[2]) return false;
    char first = lower(setting[0]), second = lower(setting[1]);
    if (first == 'j' && second == 'a') {
        language = Language::japanese;
        return true;
    }
    if (first == 'e' && second == 'n') {
        language = Language::english;
        return true;
    }
    return false;
}

bool given(const char* value) { return value && *value; }

constexpr unsigned japanese_primary = 0x11;

}  // namespace

Language posix_language(const char* setting, const char* lc_all, const char* lc_messages,
                        const char* lang) {
    Language language = Language::english;
    if (setting_asks(setting, language)) return language;
    const char* name = given(lc_all) ? lc_all : given(lc_messages) ? lc_messages : lang;
    // The match is on lower case only, unlike the setting's. For the name "j", name[1] is the NUL
    // and the answer is English.
    bool japanese = given(name) && name[0] == 'j' && name[1] == 'a';
    return japanese ? Language::japanese : Language::english;
}

Language windows_language(const char* setting, unsigned ui_language) {
    Language language = Language::english;
    if (setting_asks(setting, language)) return language;
    // The low 10 bits of a LANGID are its primary language, the rest the sublanguage: 0x0411 &
    // 0x3ff is 0x11.
    return (ui_language & 0x3ff) == japanese_primary ? Language::japanese : Language::english;
}

Language console_language() {
    const char* setting = std::getenv(language_variable);
#ifdef _WIN32
    return windows_language(setting, GetUserDefaultUILanguage());
#else
    return posix_language(setting, std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                          std::getenv("LANG"));
#endif
}

}  // namespace shell
