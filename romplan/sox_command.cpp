#include "sox_command.hpp"

#include <cstdio>
#include <string>

#include "../text/romplan_messages.hpp"
#include "console_text.hpp"
#include "file_kind.hpp"
#include "name_chars.hpp"
#include "shell_quote.hpp"
#include "state.hpp"

namespace {

// Where the file's own name starts: after the last folder separator, walked
// by character, as a code page 932 second byte can be a backslash.
std::size_t file_name_start(const std::string& path) {
    bool utf8 = name_in_utf8(path.data(), path.size());
    std::size_t start = 0;
    for (std::size_t i = 0; i < path.size();) {
        NameChar c = name_char(path.data() + i, path.size() - i, utf8);
        if (c.size == 1 && (path[i] == '/' || path[i] == '\\')) start = i + 1;
        i += c.size;
    }
    return start;
}

// The input's name without its extension: the output keeps its folder.
std::string fixed_name() {
    std::string name = clip_fname;
    std::size_t start = file_name_start(name);
    std::size_t dot = name.rfind('.');
    // A dot that starts a file's name (".wav") or lies in a folder's is no extension.
    if (dot != std::string::npos && dot > start) name.resize(dot);
    return name + "_fixed.wav";
}

// sox reads an input named |program from that program and one with a scheme
// (http:) through wget, takes - for standard input and a word that starts with
// - for an option: such a name is given as ./NAME, the same file. An absolute
// path is none of these.
std::string sox_path(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\') return name;
    std::size_t colon = name.find(':');
    // A colon at 1 is a Windows drive's; a scheme has two letters at least.
    bool scheme = colon != std::string::npos && colon >= 2;
    return name[0] == '|' || name[0] == '-' || scheme ? "./" + name : name;
}

std::string rate_option() { return " -r " + std::to_string(plan_rate) + " "; }

std::string fix_command() {
    std::string command = std::string("sox -t ") + sox_type() + " " + shell_quoted(sox_path(clip_fname));
    command += " -b 16 -e signed-integer";
    bool channels_fit = kind == FileKind::wav && (kind_channels == 1 || kind_channels == 2);
    if (!channels_fit) command += " -c 1";
    return command + rate_option() + shell_quoted(sox_path(fixed_name()));
}

std::string resample_command() {
    return "sox -t wav " + shell_quoted(sox_path(clip_fname)) + rate_option() +
           shell_quoted(sox_path(fixed_name()));
}

// What a terminal shows of a name that holds a control, a hidden character or
// an invalid byte is not what the shell would take: such a name is never put
// in a command.
void put_command(std::string (*command)()) {
    if (shown_as_itself(clip_fname)) {
        std::printf(msg_plan_fix_command, command().c_str());
    } else {
        std::printf(msg_plan_fix_rename, shown_name.c_str());
    }
}

}  // namespace

// A WAV file without samples or without a rate gives sox nothing to convert.
bool sox_can_fix() {
    if (!sox_type()) return false;
    return kind != FileKind::wav || (kind_has_samples && kind_rate != 0);
}

void put_fix_command() { put_command(fix_command); }

void put_resample_command() { put_command(resample_command); }
