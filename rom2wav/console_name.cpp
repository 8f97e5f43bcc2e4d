#include "console_name.hpp"

#include <cstdio>

#include "../image/char_rules.hpp"
#include "../image/name_coding.hpp"
#include "../safe_output/state.hpp"
#include "../shell/failure.hpp"
#include "../text/cp932_utf8.hpp"
#include "../text/page_messages.hpp"
#include "../text/rom2wav_messages.hpp"
#include "state.hpp"

using shell::fail;

namespace {

bool console_utf8 = false;

void show_code(std::string& shown, const char* format, unsigned code) {
    char text[16];
    std::snprintf(text, sizeof text, format, code);
    shown += text;
}

// Bytes read as UTF-8: a character beyond ASCII as itself, unless escaped is
// asked or it is hidden; a byte that starts none by its number.
std::string shown_utf8(const std::string& bytes, bool escaped) {
    std::string shown;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t code = 0;
        unsigned size = p[i] < 0x80 ? 1 : utf8_size(p + i, bytes.size() - i, code);
        if (size == 0 || (escaped && p[i] >= 0x80)) {
            for (unsigned k = 0; k < (size ? size : 1); ++k) show_code(shown, "<0x%02X>", p[i + k]);
        } else if (is_c1_control(code) || is_format_char(code)) {
            show_code(shown, "<U+%04X>", static_cast<unsigned>(code));
        } else {
            shown.append(bytes, i, size);
        }
        i += size ? size : 1;
    }
    return shown;
}

std::string shown_cp932(const std::string& bytes) {
    std::string out;
    int error = 0;
    if (!utf8_from_cp932(bytes, out, error)) fail(msg_rom_console, error);
    return out;
}

}  // namespace

void take_console(const shell::ConsoleChoice& choice) {
    if (choice.coding != shell::ConsoleCoding::utf8) return;
    console_utf8 = true;
    use_utf8_rom2wav_messages();
    use_utf8_page_messages();
}


std::string console_path() {
    if (!console_utf8) return out_fname;
    std::string folder(out_fname, out_name_at), name(out_fname + out_name_at);
    std::string shown = shown_utf8(folder, !utf8_text(folder.data(), folder.size()));
    switch (coding_of(script_names)) {
        case NameCoding::utf8: return shown + shown_utf8(name, false);
        case NameCoding::cp932: return shown + shown_cp932(name);
        case NameCoding::escaped: break;
    }
    return shown + shown_utf8(name, true);
}
