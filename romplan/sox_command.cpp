#include "sox_command.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include "../text/romplan_messages.hpp"
#include "console_text.hpp"
#include "file_exists.hpp"
#include "file_kind.hpp"
#include "held_report.hpp"
#include "listed_names.hpp"
#include "../names/path_parts.hpp"
#include "../names/shell_quote.hpp"
#include "state.hpp"

namespace romplan {

namespace {

// A command whose output is named once the list has passed: its words before
// the output, and the output's name without its extension.
struct LaterCommand {
    std::string head;
    std::string base;
};
std::vector<LaterCommand> later_commands;

// The input's name without its extension and with the rate: the output keeps
// its folder, and the advice for another rate makes another file.
std::string fixed_base() {
    return names::without_extension(clip_fname, names::step_of(clip_fname), names::Separators::either) + "_" +
           std::to_string(plan_rate);
}

// A name the list gives, before the clip or after it, is never taken: a
// number follows the rate instead.
std::string fixed_name(const std::string& base) {
    std::string name = base + ".wav";
    for (unsigned n = 2; is_listed(name); ++n) name = base + "_" + std::to_string(n) + ".wav";
    return name;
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

// The clip or its output as one word of the command.
std::string shell_word(const std::string& name) {
    return names::shell_word(sox_path(name), shown_as_itself(name.c_str()));
}

// The command up to its output.
std::string fix_command_head() {
    std::string command = std::string("sox -t ") + sox_type() + " " + shell_word(clip_fname);
    command += " -b 16 -e signed-integer";
    bool channels_fit = kind == FileKind::wav && (kind_channels == 1 || kind_channels == 2);
    if (!channels_fit) command += " -c 1";
    return command + rate_option();
}

// Once the list has passed, with every name it gives known.
void put_later_command(unsigned which) {
    const LaterCommand& command = later_commands[which];
    std::string output = fixed_name(command.base);
    report_format(msg_plan_fix_command, (command.head + shell_word(output)).c_str());
    if (file_exists(output.c_str())) report_format(msg_plan_note_replace, listed_shown(output).c_str());
}

}  // namespace

// A WAV file without samples or without a rate gives sox nothing to convert.
bool sox_can_fix() {
    if (!sox_type()) return false;
    return kind != FileKind::wav || (kind_has_samples && kind_rate != 0);
}

// A name the console does not show as its own bytes is spelled out byte by
// byte, where the build's shell can be given it so; else the advice is to
// rename the file.
void put_fix_command() {
    if (shell_word(clip_fname).empty()) {
        report_format(msg_plan_fix_rename, shown_name.c_str());
        return;
    }
    later_commands.push_back({fix_command_head(), fixed_base()});
    report_later(put_later_command, static_cast<unsigned>(later_commands.size() - 1));
}

}  // namespace romplan
