/*
 * Finds where the last part and its extension start in one forward walk, then cuts substrings at
 * those two offsets. The caller supplies the step, so the same walk serves both encodings, and
 * only one-byte characters are tested as separators or dots.
 */
#include "path_parts.hpp"

#include "cp932.hpp"
#include "name_chars.hpp"
#include "utf8.hpp"

namespace names {

namespace {

bool is_separator(char c, Separators separators) {
    switch (separators) {
        case Separators::posix: return c == '/';
        case Separators::windows: return c == '/' || c == '\\' || c == ':';
        case Separators::either: return c == '/' || c == '\\';
    }
    return false;
}

}  // namespace

CharStep step_of(const std::string& path) {
    return name_in_utf8(path.data(), path.size()) ? utf8_step : cp932_step;
}

PathParts path_parts(const char* path, std::size_t len, CharStep step, Separators separators) {
    PathParts parts = {0, len};
    for (std::size_t i = 0; i < len;) {
        unsigned size = step(path + i, len - i);
        // Each separator also puts dot_at back to the end, so a dot in a folder's name is
        // forgotten: a.b/c gives name_at 4 and dot_at 5.
        if (size == 1 && is_separator(path[i], separators)) parts = {i + 1, len};
        // A later dot replaces an earlier one, so x.tar.gz has the stem x.tar.
        if (size == 1 && path[i] == '.' && i > parts.name_at) parts.dot_at = i;
        i += size;
    }
    return parts;
}

namespace {

PathParts parts_of(const std::string& path, CharStep step, Separators separators) {
    return path_parts(path.data(), path.size(), step, separators);
}

}  // namespace

std::string last_part(const std::string& path, CharStep step, Separators separators) {
    return path.substr(parts_of(path, step, separators).name_at);
}

std::string stem(const std::string& path, CharStep step, Separators separators) {
    PathParts parts = parts_of(path, step, separators);
    return path.substr(parts.name_at, parts.dot_at - parts.name_at);
}

std::string without_extension(const std::string& path, CharStep step, Separators separators) {
    return path.substr(0, parts_of(path, step, separators).dot_at);
}

}  // namespace names
