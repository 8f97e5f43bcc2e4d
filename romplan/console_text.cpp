#include "console_text.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "../image/char_rules.hpp"
#include "../shell/failure.hpp"
#include "../text/cp932_utf8.hpp"
#include "../text/romplan_messages.hpp"
#include "../image/name_chars.hpp"
#include "held_report.hpp"
#include "state.hpp"

bool console_utf8 = false;
NameCoding list_coding = NameCoding::utf8;

namespace {

NameCodings list_codings;  // what the names so far allow

// The list's name as given on the command line, its bytes beyond ASCII and
// its controls shown as numbers unless it is UTF-8 with nothing hidden.
std::string shown_argument(const char* name) {
    if (name_printable(name) && name_in_utf8(name, std::strlen(name))) return name;
    std::string shown;
    for (const char* p = name; *p; ++p) {
        auto c = static_cast<unsigned char>(*p);
        if (c >= 0x20 && c < 0x7F) {
            shown += *p;
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "<0x%02X>", c);
            shown += code;
        }
    }
    return shown;
}

// A failure of the converter's steps, in its code page 932 text, on the UTF-8
// console; it names the list, or the listed file being read.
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
    shell::console_close();
    std::exit(shell::status_failure);
}

}  // namespace

void take_console(const shell::ConsoleChoice& choice) {
    if (choice.coding != shell::ConsoleCoding::utf8) return;
    console_utf8 = true;
    use_utf8_romplan_messages();
}

void print_converter_failures() {
    if (console_utf8) shell::set_failure_handler(print_failure);
}

void read_in_list_coding(const char* name, std::size_t len) {
    feed_name(list_codings, name, len);
    list_coding = coding_of(list_codings);
}

bool shown_as_itself(const char* name) {
    if (!name_printable(name)) return false;
    if (!console_utf8) return true;
    std::size_t len = std::strlen(name);
    bool ascii = true;
    for (std::size_t i = 0; i < len; ++i) ascii = ascii && static_cast<unsigned char>(name[i]) < 0x80;
    return ascii || (list_coding == NameCoding::utf8 && utf8_text(name, len));
}

// The converter's own failure is romplan's, printed without the handler.
std::string console_text(const std::string& cp932_bytes) {
    if (!console_utf8) return cp932_bytes;
    std::string out;
    int error = 0;
    if (!utf8_from_cp932(cp932_bytes, out, error)) {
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
