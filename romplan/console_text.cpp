#include "console_text.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "../names/console_name.hpp"
#include "../names/shown_name.hpp"
#include "../shell/failure.hpp"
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

// The list's name as given on the command line, read alone.
std::string shown_argument(const char* name) {
    return in_console(names::console_shown(name), names::coding_of_name(name));
}

// A failure of the converter's steps, in its code page 932 text, on the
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

void print_converter_failures() { shell::set_failure_handler(print_failure); }

void read_in_list_coding(const char* name, std::size_t len) {
    names::feed_name(list_codings, name, len);
    list_coding = names::coding_of(list_codings);
}

names::NameCoding name_coding(const char* name) { return names::console_reading(list_coding, console_utf8, name); }

bool shown_as_itself(const char* name) { return names::console_shows_itself(name, name_coding(name), console_utf8); }

bool argument_as_itself(const char* name) {
    return names::console_shows_itself(name, names::coding_of_name(name), console_utf8);
}

std::string listed_shown(const std::string& name) {
    names::NameCoding coding = name_coding(name.c_str());
    return in_console(names::shown_name(name, coding, names::ShownMode::console, names::NameBreaks::none), coding);
}

// The converter's own failure is romplan's, printed without the handler.
std::string in_console(const std::string& text, names::NameCoding coding) {
    std::string out;
    int error = 0;
    if (!names::to_console(text, coding, console_utf8, out, error)) {
        release_report();
        shell::set_failure_handler(nullptr);
        shell::fail(msg_plan_console, error);
    }
    return out;
}

std::string console_text(const std::string& cp932_bytes) { return in_console(cp932_bytes, names::NameCoding::cp932); }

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
