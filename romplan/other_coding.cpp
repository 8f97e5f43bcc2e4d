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

#include "../names/path_parts.hpp"
#include "../names/shell_quote.hpp"
#else
#include "../names/console_name.hpp"
#include "../names/shell_quote.hpp"
#include "../platform/cp932_text.hpp"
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

// The name as the file system holds it, found in another code page.
struct WideName {
    wchar_t text[rules::max_wav_name + 1];
    int len;
};

// Windows opens a listed name in its ANSI code page: the name read in another
// code page, as the wide name the file system holds.
bool names_file_in(UINT code_page, const char* name, WideName& found) {
    int len = static_cast<int>(std::strlen(name));
    found.len = MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, name, len, found.text, rules::max_wav_name);
    if (found.len <= 0) return false;
    found.text[found.len] = L'\0';
    return GetFileAttributesW(found.text) != INVALID_FILE_ATTRIBUTES;
}

// Whether the ANSI code page holds every character of the name, none of them
// by a look-alike: only then does a list saved in it name the file.
bool ansi_holds(const WideName& name) {
    if (GetACP() == CP_UTF8) return true;
    BOOL defaulted = FALSE;
    int bytes =
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, name.text, name.len, nullptr, 0, nullptr, &defaulted);
    return bytes > 0 && !defaulted;
}

bool high_surrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool low_surrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The UTF-16 name as code points, a surrogate pair as one.
std::u32string code_points(const WideName& name) {
    std::u32string text;
    for (int i = 0; i < name.len; ++i) {
        char32_t c = name.text[i];
        if (high_surrogate(c) && i + 1 < name.len && low_surrogate(name.text[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (name.text[++i] - 0xDC00);
        }
        text += c;
    }
    return text;
}

// A new name of ASCII alone, which every ANSI code page holds: the clip's
// number, and the name's extension where that is ASCII.
std::string ascii_name() {
    std::string listed = clip_fname;
    std::string base = names::without_extension(listed, names::step_of(listed), names::Separators::either);
    std::string extension = listed.substr(base.size());
    for (char c : extension) {
        if (c < 0x20 || c >= 0x7F) extension = ".wav";  // a byte beyond ASCII is negative
    }
    char name[32];
    std::snprintf(name, sizeof name, "clip_%03u", clip_no);
    return name + extension;
}

// PowerShell takes the name as it builds it, from ASCII alone, so that the
// command works on a console of any code page.
void put_rename(const WideName& found, const char* ansi) {
    report_format(msg_plan_fix_rename_ansi, ansi, ansi);
    std::string command = "Rename-Item -LiteralPath " + names::powershell_built(code_points(found)) + " -NewName " +
                          names::shell_quoted(ascii_name());
    report_format(msg_plan_fix_command, command.c_str());
}

// The advice fits the ANSI code page: to save the list in it where it holds
// the file's name, else to rename the file.
void put_hint(const char* stored, const WideName& found) {
    report_format(msg_plan_note_other_coding, stored);
    char ansi[32];
    std::snprintf(ansi, sizeof ansi, msg_plan_word_ansi, static_cast<unsigned>(GetACP()));
    if (ansi_holds(found)) {
        report_format(msg_plan_fix_save_list, ansi);
    } else {
        put_rename(found, ansi);
    }
}

bool look_for_other() {
    UINT acp = GetACP();
    WideName found;
    if (acp != CP_UTF8 && names::utf8_text(clip_fname, std::strlen(clip_fname)) &&
        names_file_in(CP_UTF8, clip_fname, found)) {
        put_hint(word_utf8, found);
        return true;
    }
    if (acp != 932 && names::cp932_text(clip_fname, std::strlen(clip_fname)) && names_file_in(932, clip_fname, found)) {
        put_hint(word_cp932, found);
        return true;
    }
    return false;
}

#else

// The whole name in the other encoding, as iconv would convert it in one
// call; false where a byte has no place there.
bool converted(const char* to, std::string& out) {
    std::size_t len = std::strlen(clip_fname);
    return std::strcmp(to, word_utf8) == 0 ? platform::utf8_text_from_cp932(clip_fname, len, out)
                                            : platform::cp932_text_from_utf8(clip_fname, len, out);
}

// The rename that makes the list right as it is, then the other way. The
// file's name is in the other coding: it shows as itself only read so.
void put_hint(const std::string& stored_name, const char* stored) {
    report_format(msg_plan_note_other_coding, stored);
    bool utf8 = std::strcmp(stored, word_utf8) == 0;
    names::NameCoding stored_coding = utf8 ? names::NameCoding::utf8 : names::NameCoding::cp932;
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

bool try_coding(const char* stored) {
    std::string other;
    if (!converted(stored, other) || other == clip_fname || !file_exists(other.c_str())) return false;
    put_hint(other, stored);
    return true;
}

bool look_for_other() {
    std::size_t len = std::strlen(clip_fname);
    if (names::utf8_text(clip_fname, len) && try_coding(word_cp932)) return true;
    return names::cp932_text(clip_fname, len) && try_coding(word_utf8);
}

#endif

}  // namespace

bool put_other_coding_hint() { return beyond_ascii(clip_fname) && look_for_other(); }

}  // namespace romplan
