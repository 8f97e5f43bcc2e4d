/*
 * Keeps the run's console encoding and builds the output path to suit it. take_console() must come
 * before console_path(), since the flag it sets also picks the message texts. The path is split at
 * out_name_at, and folder and file name are each shown in a coding of their own.
 */
#include "console_name.hpp"

#include <cstdio>

#include "../names/name_coding.hpp"
#include "../names/shown_name.hpp"
#include "../names/utf8.hpp"
#include "../safe_output/state.hpp"
#include "../shell/failure.hpp"
#include "../text/cp932_utf8.hpp"
#include "../text/page_messages.hpp"
#include "../text/page_texts.hpp"
#include "../text/rom2wav_messages.hpp"
#include "state.hpp"

namespace rom2wav {

using shell::fail;

namespace {

// Until take_console() runs this is false, and console_path() returns the path's bytes untouched.
bool console_utf8 = false;

std::string shown_cp932(const std::string& bytes) {
    std::string out;
    int error = 0;
    if (!texts::utf8_from_cp932(bytes, out, error)) fail(msg_rom_console, error);
    return out;
}

}  // namespace

void take_console(const shell::ConsoleChoice& choice) {
    console_utf8 = choice.coding == shell::ConsoleCoding::utf8;
    bool english = choice.language == shell::Language::english;
    use_texts_rom2wav_messages(console_utf8, english);
    use_texts_page_messages(console_utf8, english);
    if (english) use_english_page_texts();
}


std::string console_path() {
    if (!console_utf8) return safe_output::out_fname;
    std::string folder(safe_output::out_fname, safe_output::out_name_at), name(safe_output::out_fname + safe_output::out_name_at);
    using names::NameCoding;
    // The folder is judged by its own bytes alone, not by script_names: valid UTF-8 is read as
    // such, anything else is escaped.
    NameCoding folder_coding = names::utf8_text(folder.data(), folder.size()) ? NameCoding::utf8 : NameCoding::escaped;
    std::string shown = names::shown_name(folder, folder_coding, names::ShownMode::console, names::NameBreaks::none);
    NameCoding coding = names::coding_of(script_names);
    // A name read as code page 932 goes through the converter, not shown_name(), and a failed
    // conversion ends in fail().
    if (coding == NameCoding::cp932) return shown + shown_cp932(name);
    return shown + names::shown_name(name, coding, names::ShownMode::console, names::NameBreaks::none);
}

}  // namespace rom2wav
