#include "other_coding.hpp"

#include <cstdio>
#include <cstring>
#include <string>

#include "../names/cp932.hpp"
#include "../names/utf8.hpp"
#include "../text/romplan_messages.hpp"
#include "held_report.hpp"
#include "state.hpp"

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>

#include "../names/console_name.hpp"
#include "../names/shell_quote.hpp"
#include "console_text.hpp"
#include "file_exists.hpp"
#endif

namespace romplan {

namespace {

constexpr char word_utf8[] = "UTF-8";
constexpr char word_cp932[] = "CP932";

bool beyond_ascii(const char* name) {
    for (const char* p = name; *p; ++p) {
        if (static_cast<unsigned char>(*p) >= 0x80) return true;
    }
    return false;
}

#ifdef _WIN32

// Windows opens a listed name in its ANSI code page: the name read in another
// code page, as the wide name the file system holds.
bool names_file_in(UINT code_page, const char* name) {
    int len = static_cast<int>(std::strlen(name));
    wchar_t wide[rules::max_wav_name + 1];
    int got = MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, name, len, wide, rules::max_wav_name);
    if (got <= 0) return false;
    wide[got] = L'\0';
    return GetFileAttributesW(wide) != INVALID_FILE_ATTRIBUTES;
}

void put_hint(const char* stored) {
    report_format(msg_plan_note_other_coding, stored);
    char ansi[32];
    std::snprintf(ansi, sizeof ansi, msg_plan_word_ansi, static_cast<unsigned>(GetACP()));
    report_format(msg_plan_fix_save_list, ansi);
}

bool look_for_other() {
    UINT acp = GetACP();
    if (acp != CP_UTF8 && names::utf8_text(clip_fname, std::strlen(clip_fname)) && names_file_in(CP_UTF8, clip_fname)) {
        put_hint(word_utf8);
        return true;
    }
    if (acp != 932 && names::cp932_text(clip_fname, std::strlen(clip_fname)) && names_file_in(932, clip_fname)) {
        put_hint(word_cp932);
        return true;
    }
    return false;
}

#else

// The whole name in the other encoding; false where a byte has no place there.
bool converted(const char* to, const char* from, std::string& out) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    char* in = clip_fname;  // iconv only reads it
    std::size_t left = std::strlen(clip_fname);
    char buffer[4 * rules::max_wav_name];
    char* at = buffer;
    std::size_t room = sizeof buffer;
    bool whole = iconv(cd, &in, &left, &at, &room) != static_cast<std::size_t>(-1) && left == 0;
    if (iconv_close(cd) != 0) whole = false;
    out.assign(buffer, static_cast<std::size_t>(at - buffer));
    return whole;
}

// The rename that makes the list right as it is, then the other way. The
// file's name is in the other coding: it shows as itself only read so.
void put_hint(const std::string& stored_name, const char* stored) {
    report_format(msg_plan_note_other_coding, stored);
    names::NameCoding stored_coding = std::strcmp(stored, word_utf8) == 0 ? names::NameCoding::utf8 : names::NameCoding::cp932;
    std::string from =
        names::shell_word(stored_name, names::console_shows_itself(stored_name, stored_coding, console_utf8));
    std::string to = names::shell_word(clip_fname, shown_as_itself(clip_fname));
    if (!from.empty() && !to.empty()) {
        std::string command = "mv -- " + from + " " + to;
        report_format(msg_plan_fix_command, command.c_str());
        report_format(msg_plan_fix_or_save_list, stored);
    } else {
        report_format(msg_plan_fix_save_list, stored);
    }
}

bool try_coding(const char* listed, const char* stored) {
    std::string other;
    if (!converted(stored, listed, other) || other == clip_fname || !file_exists(other.c_str())) return false;
    put_hint(other, stored);
    return true;
}

bool look_for_other() {
    std::size_t len = std::strlen(clip_fname);
    if (names::utf8_text(clip_fname, len) && try_coding(word_utf8, word_cp932)) return true;
    return names::cp932_text(clip_fname, len) && try_coding(word_cp932, word_utf8);
}

#endif

}  // namespace

bool put_other_coding_hint() { return beyond_ascii(clip_fname) && look_for_other(); }

}  // namespace romplan
