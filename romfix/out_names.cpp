#include "out_names.hpp"

#include <string>

#include "../image/list_rules.hpp"
#include "../names/name_limits.hpp"
#include "../names/numbered_names.hpp"
#include "../names/out_name.hpp"
#include "../names/path_parts.hpp"
#include "../safe_output/name_reading.hpp"
#include "../safe_output/platform.hpp"
#include "input_files.hpp"
#include "state.hpp"

namespace romfix {

namespace {

// A byte no file name should carry on either platform, or that would end or
// split the new list's line: a control byte, or one Windows reserves.
char unreserved_byte(char c) {
    auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) return '_';
    for (char reserved : std::string("<>:\"/\\|?*")) {
        if (c == reserved) return '_';
    }
    return c;
}

// The file's own name after its last folder separator, without its extension.
std::string stem_of(const std::string& path) {
    std::string base = names::stem(path, safe_output::platform_step, names::platform_separators);
    return base.empty() ? "clip" : base;
}

std::string folder_prefix() {
    std::string prefix = fix_dir;
    if (!safe_output::ends_in_separator(fix_dir)) prefix += '/';
    return prefix;
}

// The most bytes a name may have: what a path in the folder takes (told from
// the folder's name, before it is made), and, where the new list names it
// under the folder as given, what keeps that line within 254 bytes.
std::size_t name_bytes(const std::string& tail) {
    std::string prefix = folder_prefix();
    std::size_t room = safe_output::name_room(prefix.c_str());
    if (room > names::max_file_name) room = names::max_file_name;
    bool listed_as_given = prefix[0] != '/' && prefix.size() + tail.size() < rules::max_wav_name;
    if (listed_as_given && rules::max_wav_name - prefix.size() < room) room = rules::max_wav_name - prefix.size();
    return room;
}

}  // namespace

std::string numbered_name(unsigned number, const std::string& base, const std::string& tail, std::size_t room) {
    std::string head = number == 1 ? "" : std::to_string(number) + "_";
    return names::out_name(head, base.data(), base.size(), tail, {room, room},
                           safe_output::name_reader(base.data(), base.size()), unreserved_byte);
}

void name_new_files() {
    std::string tail = "_" + std::to_string(fix_rate) + ".wav";
    std::size_t room = name_bytes(tail);
    std::string prefix = folder_prefix();
    names::NumberedNames numbered(safe_output::name_less);
    for (ClipEntry& clip : clips) {
        std::string base = stem_of(clip.name);
        clip.out_name = numbered.take([&](unsigned number) { return numbered_name(number, base, tail, room); },
                                      [&](const std::string& name) { return !is_input_file(prefix + name); });
    }
}

}  // namespace romfix
