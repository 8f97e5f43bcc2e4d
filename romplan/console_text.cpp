#include "console_text.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "../names/name_chars.hpp"
#include "../names/shown_name.hpp"
#include "../names/utf8.hpp"
#include "../shell/failure.hpp"
#include "../text/cp932_utf8.hpp"
#include "../text/romplan_messages.hpp"
#include "converter_meaning.hpp"
#include "held_report.hpp"
#include "state.hpp"

namespace romplan {

bool console_utf8 = false;
names::NameCoding list_coding = names::NameCoding::utf8;

namespace {

names::NameCodings list_codings;  // what the names so far allow
bool console_english = false;     // romplan speaks English: the converter's messages get their meaning

// The list's name as given on the command line, its bytes beyond ASCII and
// its controls shown as numbers unless it is UTF-8 with nothing hidden.
std::string shown_argument(const char* name) {
    bool itself = names::name_printable(name) && names::name_in_utf8(name, std::strlen(name));
    names::NameCoding coding = itself ? names::NameCoding::utf8 : names::NameCoding::escaped;
    return names::shown_name(name, coding, names::ShownMode::console, names::NameBreaks::none);
}

// A failure of the converter's steps, in its code page 932 text, on the UTF-8
// console, and in English with its meaning; it names the list, or the listed
// file being read.
[[noreturn]] void print_failure(const char* message) {
    std::string line = message;
    bool names_list = line.find(std::string(" fname:") + plan_fname) != std::string::npos;
    if (names_list || clip_no == 0) {
        line = console_line(line, " fname:", plan_fname, shown_argument(plan_fname));
    } else {
        line = console_line(line, " fname:", clip_fname, shown_name);
    }
    release_report();
    std::fputs(line.c_str(), stdout);
    std::fputs(converter_meaning(message), stdout);
    shell::console_close();
    std::exit(shell::status_failure);
}

}  // namespace

void take_console(const shell::ConsoleChoice& choice) {
    console_utf8 = choice.coding == shell::ConsoleCoding::utf8;
    console_english = choice.language == shell::Language::english;
    use_texts_romplan_messages(console_utf8, console_english);
}

void print_converter_failures() {
    if (console_utf8 || console_english) shell::set_failure_handler(print_failure);
}

void read_in_list_coding(const char* name, std::size_t len) {
    names::feed_name(list_codings, name, len);
    list_coding = names::coding_of(list_codings);
}

bool shown_as_itself(const char* name) {
    if (!names::name_printable(name)) return false;
    if (!console_utf8) return true;
    std::size_t len = std::strlen(name);
    bool ascii = true;
    for (std::size_t i = 0; i < len; ++i) ascii = ascii && static_cast<unsigned char>(name[i]) < 0x80;
    return ascii || (list_coding == names::NameCoding::utf8 && names::utf8_text(name, len));
}

// The converter's own failure is romplan's, printed without the handler.
std::string console_text(const std::string& cp932_bytes) {
    if (!console_utf8) return cp932_bytes;
    std::string out;
    int error = 0;
    if (!texts::utf8_from_cp932(cp932_bytes, out, error)) {
        release_report();
        shell::set_failure_handler(nullptr);
        shell::fail(msg_plan_console, error);
    }
    return out;
}

std::string console_line(const std::string& line, const char* marker, const char* name,
                         const std::string& shown) {
    std::size_t at = *name ? line.find(std::string(marker) + name) : std::string::npos;
    if (at == std::string::npos) return console_text(line);
    bool itself = shown_as_itself(name);
    if (itself && !console_utf8) return line;
    std::size_t name_at = at + std::strlen(marker);
    return console_text(line.substr(0, name_at)) + (itself ? std::string(name) : shown) +
           console_text(line.substr(name_at + std::strlen(name)));
}

}  // namespace romplan
