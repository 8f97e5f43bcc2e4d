#include "shell_word.hpp"

#ifdef _WIN32

// A path holds no double quote on Windows; inside double quotes cmd.exe still
// expands %NAME%, which a caret does not stop there, so a per cent sign is
// left outside the quotes and escaped with a caret.
std::string shell_word(const std::string& word) {
    std::string quoted = "\"";
    for (char c : word) {
        if (c == '%') {
            quoted += "\"^%\"";
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

#else

// Inside single quotes every byte stands for itself; a quote itself closes
// them, comes escaped, and opens them again.
std::string shell_word(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

#endif
