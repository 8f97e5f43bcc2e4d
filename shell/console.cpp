#include "console.hpp"

#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include "../platform/locale_codeset.hpp"
#endif

#include "failure.hpp"

namespace shell {

namespace {

constexpr unsigned utf8_code_page = 65001;

bool same_word(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        char x = *a >= 'A' && *a <= 'Z' ? static_cast<char>(*a - 'A' + 'a') : *a;
        if (x != *b) return false;
    }
    return *a == *b;
}

// What the variable asks for; false when it asks nothing.
bool setting_asks(const char* setting, ConsoleCoding& coding) {
    if (!setting) return false;
    if (same_word(setting, "utf-8")) {
        coding = ConsoleCoding::utf8;
        return true;
    }
    if (same_word(setting, "cp932")) {
        coding = ConsoleCoding::cp932;
        return true;
    }
    return false;
}

}  // namespace

ConsoleCoding posix_console_coding(const char* setting, const char* codeset) {
    ConsoleCoding coding = ConsoleCoding::cp932;
    if (setting_asks(setting, coding)) return coding;
    bool utf8 = codeset && (same_word(codeset, "utf-8") || same_word(codeset, "utf8"));
    return utf8 ? ConsoleCoding::utf8 : ConsoleCoding::cp932;
}

ConsoleCoding windows_console_coding(const char* setting, bool output_is_console,
                                     unsigned output_code_page) {
    ConsoleCoding coding = ConsoleCoding::cp932;
    if (setting_asks(setting, coding)) return coding;
    bool utf8 = output_is_console && output_code_page == utf8_code_page;
    return utf8 ? ConsoleCoding::utf8 : ConsoleCoding::cp932;
}

#ifdef _WIN32

namespace {

// A console answers GetConsoleMode(); a file, a pipe or NUL does not.
ConsoleCoding console_coding() {
    DWORD mode = 0;
    bool console = GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
    unsigned code_page = console ? GetConsoleOutputCP() : 0;
    return windows_console_coding(std::getenv(console_variable), console, code_page);
}

}  // namespace

#else

namespace {

// Only LC_CTYPE is taken from the environment, and only to read its codeset:
// it goes back to "C" at once, so that nothing else the tools do (numbers'
// decimal point, the classes of bytes) follows the locale.
ConsoleCoding console_coding() {
    const char* setting = std::getenv(console_variable);
    ConsoleCoding coding = ConsoleCoding::cp932;
    if (setting_asks(setting, coding)) return coding;
    const char* codeset = platform::environment_codeset();
    if (!codeset) return ConsoleCoding::cp932;
    coding = posix_console_coding(setting, codeset);
    if (!platform::c_ctype()) return ConsoleCoding::cp932;
    return coding;
}

}  // namespace

#endif

ConsoleChoice console_choice() {
    ConsoleChoice choice;
    choice.coding = console_coding();
    choice.language = console_language();
    return choice;
}

void console_open() {
#ifdef _WIN32
    // The texts carry their own CR LF; a text-mode console would double the CR.
    if (_setmode(_fileno(stdout), _O_BINARY) == -1) std::exit(status_failure);
#endif
}

// The error flag too: a console write that failed long before leaves nothing to flush.
void console_close() {
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) std::exit(status_failure);
}

}  // namespace shell
