#include "sox_command.hpp"

#include <string>

#include "../run/state.hpp"
#include "file_kind.hpp"
#include "state.hpp"

namespace {

// A single quote ends the quoted text, is escaped, and opens it again.
std::string quoted(const std::string& path) {
    std::string text = "'";
    for (char c : path) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

// The input's name without its extension: the output keeps its folder.
std::string fixed_name() {
    std::string name = w_fname;
    std::size_t dot = name.rfind('.');
    std::size_t folder = name.find_last_of("/\\");
    // A dot that starts a file's name (".wav") or lies in a folder's is no extension.
    bool in_name = folder == std::string::npos ? dot != 0 : dot > folder + 1;
    if (dot != std::string::npos && in_name) name.resize(dot);
    return name + "_fixed.wav";
}

std::string rate_option() { return " -r " + std::to_string(cnv_rate) + " "; }

}  // namespace

// A WAV file without samples or without a rate gives sox nothing to convert.
bool sox_can_fix() {
    if (!sox_type()) return false;
    return kind != FileKind::wav || (kind_has_samples && kind_rate != 0);
}

std::string fix_command() {
    std::string command =
        std::string("sox -t ") + sox_type() + " " + quoted(w_fname) + " -b 16 -e signed-integer";
    bool channels_fit = kind == FileKind::wav && (kind_channels == 1 || kind_channels == 2);
    if (!channels_fit) command += " -c 1";
    return command + rate_option() + quoted(fixed_name());
}

std::string resample_command() {
    return "sox -t wav " + quoted(w_fname) + rate_option() + quoted(fixed_name());
}
