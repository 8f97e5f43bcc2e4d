#include "console_names.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "../image/list_rules.hpp"
#include "../image/script_line.hpp"
#include "../names/console_char.hpp"
#include "../names/name_chars.hpp"
#include "../names/name_coding.hpp"
#include "../shell/failure.hpp"
#include "../state/state.hpp"
#include "../text/cp932_utf8.hpp"

namespace {

bool names_utf8 = false;

constexpr char fname_marker[] = " fname:";  // every text that names a file ends with it, then the name
constexpr char errno_marker[] = " errno:";

// A stretch of a name's console form, written out as it fills: in code page
// 932 its characters are turned to UTF-8 then, at most 3 bytes for each byte.
struct Shown {
    char bytes[512];
    std::size_t size;
    bool cp932;
};

struct Converted {
    char bytes[3 * sizeof Shown::bytes];
    std::size_t size;
};

void put_converted(const char* piece, std::size_t len, void* to) {
    auto& c = *static_cast<Converted*>(to);
    std::size_t room = sizeof c.bytes - c.size;
    std::size_t n = len < room ? len : room;
    std::memcpy(c.bytes + c.size, piece, n);
    c.size += n;
}

// Without the platform's converter, each byte beyond ASCII by its number: the
// name as it shows where it reads as neither encoding.
void put_escaped(const char* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            std::fputc(b, stdout);
        } else {
            std::printf("<0x%02X>", b);
        }
    }
}

// A lost console line is caught by the error flag at the end of the run.
void write_shown(Shown& s) {
    if (!s.cp932) {
        std::fwrite(s.bytes, 1, s.size, stdout);
    } else {
        Converted c = {};
        int error = 0;
        if (texts::utf8_from_cp932(s.bytes, s.size, put_converted, &c, error)) {
            std::fwrite(c.bytes, 1, c.size, stdout);
        } else {
            put_escaped(s.bytes, s.size);
        }
    }
    s.size = 0;
}

// Decided from the name alone: the reading that this one name allows.
names::NameCoding coding_alone(const char* name, std::size_t len) {
    names::NameCodings codings;
    names::feed_name(codings, name, len);
    return names::coding_of(codings);
}

void put_name(const char* name, std::size_t len) {
    names::NameCoding coding = coding_alone(name, len);
    bool utf8 = coding != names::NameCoding::cp932;
    Shown s = {};
    s.cp932 = !utf8;
    for (std::size_t i = 0; i < len;) {
        if (sizeof s.bytes - s.size < names::console_char_max) write_shown(s);
        names::NameChar c = names::name_char(name + i, len - i, utf8);
        s.size += names::console_char(name + i, c, coding, s.bytes + s.size);
        i += c.size;
    }
    write_shown(s);
}

// Whether the rest of a failure's message after its name is the end of a
// text: the line end, or the error number and the line end.
bool ends_text(const char* rest) {
    std::size_t n = sizeof errno_marker - 1;
    if (std::strncmp(rest, errno_marker, n) == 0) {
        rest += n;
        if (*rest == '-') ++rest;
        if (*rest < '0' || *rest > '9') return false;
        while (*rest >= '0' && *rest <= '9') ++rest;
    }
    return std::strcmp(rest, rules::script_line_end) == 0;
}

// Of the run's paths, the longest that the message names whole.
const char* named_path(const char* after_marker) {
    const char* paths[] = {w_fname, i_fname, o_fname, c_fname};
    const char* found = nullptr;
    for (const char* path : paths) {
        if (!path) continue;
        std::size_t len = std::strlen(path);
        bool named = std::strncmp(after_marker, path, len) == 0 && ends_text(after_marker + len);
        if (named && (!found || len > std::strlen(found))) found = path;
    }
    return found;
}

}  // namespace

void show_names_in_utf8() { names_utf8 = true; }

void put_console_script_line(const rules::ScriptLine& line, const char* name) {
    if (!names_utf8) {
        std::fwrite(line.text, 1, line.size, stdout);
        return;
    }
    std::size_t len = std::strlen(name);
    if (len > rules::max_wav_name) len = rules::max_wav_name;
    std::size_t end = sizeof rules::script_line_end - 1;
    std::fwrite(line.text, 1, line.size - len - end, stdout);
    put_name(name, len);
    std::fwrite(rules::script_line_end, 1, end, stdout);
}

void print_failure_with_name(const char* message) {
    const char* marker = std::strstr(message, fname_marker);
    const char* after = marker ? marker + sizeof fname_marker - 1 : nullptr;
    const char* path = after ? named_path(after) : nullptr;
    if (!path) {
        std::fputs(message, stdout);
    } else {
        std::size_t len = std::strlen(path);
        std::fwrite(message, 1, static_cast<std::size_t>(after - message), stdout);
        put_name(path, len);
        std::fputs(after + len, stdout);
    }
    std::exit(shell::status_failure);
}
