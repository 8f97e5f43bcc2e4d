/*
 * Turns names and paths into the bytes romfix prints, using three settings kept for the whole run.
 * take_console comes first, since every conversion here depends on console_utf8. The two decode
 * functions each pool the names or paths of all clips into one coding, which shown_clip and
 * shown_list_path then use; shown_path and path_word judge their one path alone and need no
 * pooling.
 */
#include "console_names.hpp"

#include "../names/console_name.hpp"
#include "../names/name_coding.hpp"
#include "../names/shell_quote.hpp"
#include "../names/shown_name.hpp"
#include "../shell/failure.hpp"
#include "../text/romfix_messages.hpp"
#include "state.hpp"

namespace romfix {

namespace {

bool console_utf8 = false;
names::NameCoding list_coding = names::NameCoding::utf8;
names::NameCoding paths_coding = names::NameCoding::utf8;

std::string shown(const std::string& name, names::NameCoding coding) {
    std::string out;
    int error = 0;
    // A name that cannot be converted ends in a failure carrying the error code, not in partial
    // text.
    if (!names::console_name(name, coding, console_utf8, out, error)) shell::fail(msg_fix_console, error);
    return out;
}

}  // namespace

// The texts in the console's own encoding and the chosen language.
void take_console(const shell::ConsoleChoice& choice) {
    console_utf8 = choice.coding == shell::ConsoleCoding::utf8;
    use_texts_romfix_messages(console_utf8, choice.language == shell::Language::english);
}

void decode_list_names() {
    names::NameCodings codings;
    for (const ClipEntry& clip : clips) names::feed_name(codings, clip.name.data(), clip.name.size());
    list_coding = names::coding_of(codings);
}

void decode_list_paths() {
    // Needs each clip's list_path filled in already; until this runs, paths_coding stays at utf8.
    names::NameCodings codings;
    for (const ClipEntry& clip : clips) names::feed_name(codings, clip.list_path.data(), clip.list_path.size());
    paths_coding = names::coding_of(codings);
}

std::string shown_clip(const std::string& name) {
    return shown(name, names::console_reading(list_coding, console_utf8, name));
}

std::string shown_list_path(const std::string& path) {
    return shown(path, names::console_reading(paths_coding, console_utf8, path));
}

std::string shown_path(const std::string& path) { return shown(path, names::coding_of_name(path)); }

std::string path_word(const std::string& path) {
    // The flag tells shell_word whether the path can stand in the word as its own characters.
    bool itself = names::console_shows_itself(path, names::coding_of_name(path), console_utf8);
    return names::shell_word(path, itself);
}

}  // namespace romfix
