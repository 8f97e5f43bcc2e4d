#include "romfix_advice.hpp"

#include <cstdio>
#include <string>

#include "../text/romplan_messages.hpp"
#include "file_kind.hpp"
#include "../names/path_parts.hpp"
#include "../names/shell_quote.hpp"
#include "console_text.hpp"
#include "held_report.hpp"
#include "state.hpp"

namespace romplan {

namespace {

bool romfix_wanted;   // a clip was pointed to the command
bool romfix_blocked;  // a clip romfix cannot read: its run would write no list

// libsndfile's WAV reader decodes these; its ADPCM and others are not counted on.
bool plain_wav() {
    bool tag = kind_tag == tag_pcm || kind_tag == tag_float || kind_tag == tag_alaw || kind_tag == tag_mulaw;
    return tag && kind_has_samples && kind_rate != 0;
}

// The formats of the codec libraries: the Windows build's libsndfile is built
// without them.
bool codec_kind() {
#ifdef _WIN32
    return false;
#else
    return kind == FileKind::mp3 || kind == FileKind::mp3_id3 || kind == FileKind::flac || kind == FileKind::ogg;
#endif
}

// The folder in the current one: the list's own name without its extension, and the rate.
std::string romfix_folder() {
    std::string list = plan_fname;
    std::string name = names::stem(list, names::step_of(list), names::Separators::either);
    return name + "_" + std::to_string(plan_rate);
}

}  // namespace

bool romfix_reads() {
    if (!wav_opened) return false;
    switch (kind) {
        case FileKind::wav: return plain_wav();
        // The formats libsndfile reads by itself, in both builds.
        case FileKind::rf64:
        case FileKind::rifx:
        case FileKind::w64:
        case FileKind::aiff:
        case FileKind::aifc:
        case FileKind::au:
        case FileKind::caf:
        case FileKind::voc:
        case FileKind::ircam:
        case FileKind::nist:
        case FileKind::paf:
        case FileKind::svx:
        case FileKind::sds:
        case FileKind::mat5:
        case FileKind::pvf:
        case FileKind::xi:
        case FileKind::wve:
        case FileKind::avr: return true;
        default: return codec_kind();
    }
}

void put_romfix_pointer() {
    romfix_wanted = true;
    report_text(msg_plan_fix_romfix);
}

void count_for_romfix() {
    if (!romfix_reads()) romfix_blocked = true;
}

void put_romfix_command() {
    if (!romfix_wanted) return;
    if (romfix_blocked) report_text(msg_plan_note_romfix_all);
    std::string folder = romfix_folder();
    std::string list = names::shell_word(plan_fname, argument_as_itself(plan_fname));
    std::string out = names::shell_word(folder, argument_as_itself(folder.c_str()));
    if (list.empty() || out.empty()) {
        report_text(msg_plan_romfix_rename);
        return;
    }
    std::string command = "romfix " + list + " " + std::to_string(plan_rate) + " " + out;
    report_format(msg_plan_romfix_command, command.c_str());
}

}  // namespace romplan
