#include "out_names.hpp"

#include <set>
#include <string>

#include "../image/list_rules.hpp"
#include "../safe_output/platform.hpp"
#include "../safe_output/state.hpp"
#include "state.hpp"

namespace {

bool is_separator(char c) {
#ifdef _WIN32
    return c == '/' || c == '\\' || c == ':';
#else
    return c == '/';
#endif
}

// A byte no file name should carry on either platform, or that would end or
// split the new list's line: a control byte, or one Windows reserves.
bool is_unsafe(unsigned char c) {
    if (c < 0x20 || c == 0x7F) return true;
    for (char reserved : std::string("<>:\"/\\|?*")) {
        if (c == static_cast<unsigned char>(reserved)) return true;
    }
    return false;
}

// The name after its last folder separator, read character by character, so
// that the second byte of a double-byte character is never taken for one.
std::string file_part(const std::string& path) {
    std::string part;
    for (unsigned k = 0; k < path.size();) {
        NameChar c = name_char(path.c_str() + k, static_cast<unsigned>(path.size() - k));
        if (c.bytes == 1 && is_separator(path[k])) {
            part.clear();
        } else if (c.bytes == 1 && is_unsafe(static_cast<unsigned char>(path[k]))) {
            part += '_';
        } else {
            part.append(path, k, c.bytes);
        }
        k += c.bytes;
    }
    return part;
}

// Without its extension: from the last dot on, unless the dot starts the name.
std::string stem(const std::string& part) {
    std::size_t dot = part.rfind('.');
    std::string base = dot == std::string::npos || dot == 0 ? part : part.substr(0, dot);
    return base.empty() ? "clip" : base;
}

// The stem's first characters, as many as keep the whole name within room.
std::string fitted(const std::string& base, std::size_t room) {
    std::string kept;
    for (unsigned k = 0; k < base.size();) {
        NameChar c = name_char(base.c_str() + k, static_cast<unsigned>(base.size() - k));
        if (kept.size() + c.bytes > room) break;
        kept.append(base, k, c.bytes);
        k += c.bytes;
    }
    return kept;
}

std::string folded(std::string name) {
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

std::string numbered(unsigned number, const std::string& base, const std::string& tail,
                     std::size_t room) {
    std::string head = number == 1 ? "" : std::to_string(number) + "_";
    std::size_t used = head.size() + tail.size();
    return head + fitted(base, room > used ? room - used : 0) + tail;
}

// The most bytes a name may have: what a path in the folder takes (told from
// the folder's name, before it is made), and, where the new list names it
// under the folder as given, what keeps that line within 254 bytes.
std::size_t name_bytes(const std::string& tail) {
    std::string prefix = fix_dir;
    if (!ends_in_separator(fix_dir)) prefix += '/';
    std::size_t room = name_room(prefix.c_str());
    if (room > max_file_name) room = max_file_name;
    bool listed_as_given = prefix[0] != '/' && prefix.size() + tail.size() < max_wav_name;
    if (listed_as_given && max_wav_name - prefix.size() < room) room = max_wav_name - prefix.size();
    return room;
}

}  // namespace

void name_new_files() {
    std::string tail = "_" + std::to_string(fix_rate) + ".wav";
    std::size_t room = name_bytes(tail);
    std::set<std::string> taken;
    for (ClipEntry& clip : clips) {
        std::string base = stem(file_part(clip.name));
        for (unsigned number = 1;; ++number) {
            clip.out_name = numbered(number, base, tail, room);
            if (taken.insert(folded(clip.out_name)).second) break;
        }
    }
}
