/*
 * Walks a path by character to find its last component, and cuts an extension only from there.
 */
#include "path_parts.hpp"

#include "../image/name_chars.hpp"

std::size_t file_name_start(const std::string& path) {
    bool utf8 = name_in_utf8(path.data(), path.size());
    std::size_t start = 0;
    for (std::size_t i = 0; i < path.size();) {
        NameChar c = name_char(path.data() + i, path.size() - i, utf8);
        if (c.size == 1 && (path[i] == '/' || path[i] == '\\')) start = i + 1;
        i += c.size;
    }
    return start;
}

std::string without_extension(const std::string& path) {
    std::size_t dot = path.rfind('.');
    // In "a.b/c" the dot is at 1 and the name starts at 4: nothing is cut.
    if (dot == std::string::npos || dot <= file_name_start(path)) return path;
    return path.substr(0, dot);
}
