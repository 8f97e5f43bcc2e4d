#include "file_kind.hpp"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "../text/romplan_messages.hpp"
#include "../image/bytes.hpp"
#include "held_report.hpp"
#include "state.hpp"

namespace romplan {

namespace {

// Format tags, as the extensible fmt chunk's sub-format repeats them (the
// plain ones in file_kind.hpp).
constexpr std::uint16_t tag_adpcm = 2;
constexpr std::uint16_t tag_ima_adpcm = 0x11;
constexpr std::uint16_t tag_mpeg = 0x50;
constexpr std::uint16_t tag_mp3 = 0x55;
constexpr std::uint16_t tag_extensible = 0xFFFE;

// Bytes 2 to 15 of every sub-format GUID that stands for a format tag
// (the tag itself is bytes 0 and 1).
constexpr std::uint8_t guid_tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                        0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// The fields read of a fmt chunk: up to the end of the extensible one's GUID.
constexpr std::uint32_t fmt_read = 40;
// Positions stop where the converter's do.
constexpr std::int64_t max_position = INT32_MAX;
// Past the point where the converter refused, the walk goes on for at most so
// many chunks: a hostile file costs no more than the converter's walk did.
constexpr unsigned chunks_past_refusal = 64;

using namespace std::string_view_literals;

// Enough of the head for the longest mark below: W64's two GUIDs.
constexpr std::size_t head_read = 40;

// The marks a file of libsndfile's formats starts with, at byte 0.
struct Mark {
    std::string_view bytes;
    FileKind kind;
};
constexpr Mark marks[] = {
    {"fLaC"sv, FileKind::flac},
    {"OggS"sv, FileKind::ogg},
    {".snd"sv, FileKind::au},
    {"dns."sv, FileKind::au},  // AU in little-endian order
    {"caff\x00\x01"sv, FileKind::caf},  // and its version, 1
    {"Creative Voice File\x1A"sv, FileKind::voc},
    {"NIST_1A\n"sv, FileKind::nist},
    {" paf"sv, FileKind::paf},
    {"fap "sv, FileKind::paf},  // PAF in little-endian order
    {"MATLAB 5.0 MAT-file"sv, FileKind::mat5},
    {"PVF1\n"sv, FileKind::pvf},
    {"Extended Instrument: "sv, FileKind::xi},
    {"ALawSoundFile**"sv, FileKind::wve},
    {"2BIT"sv, FileKind::avr},
    // IRCAM's magic number 0x0001A364 to 0x0004A364, in either byte order.
    {"\x64\xA3\x01\x00"sv, FileKind::ircam},
    {"\x64\xA3\x02\x00"sv, FileKind::ircam},
    {"\x64\xA3\x03\x00"sv, FileKind::ircam},
    {"\x64\xA3\x04\x00"sv, FileKind::ircam},
    {"\x00\x01\xA3\x64"sv, FileKind::ircam},
    {"\x00\x02\xA3\x64"sv, FileKind::ircam},
    {"\x00\x03\xA3\x64"sv, FileKind::ircam},
    {"\x00\x04\xA3\x64"sv, FileKind::ircam},
};

// W64: the GUID of its riff chunk, and at 24, after the size, that of its wave form.
constexpr std::string_view w64_riff = "riff\x2E\x91\xCF\x11\xA5\xD6\x28\xDB\x04\xC1\x00\x00"sv;
constexpr std::string_view w64_wave = "wave\xF3\xAC\xD3\x11\x8C\xD1\x00\xC0\x4F\x8E\xDB\x8A"sv;

std::FILE* k_fp;             // the file being described, only inside sniff_file()
std::int64_t k_refused_at;   // where the converter's walk stopped in it, -1 when not known

bool read_exactly(std::uint8_t* to, std::size_t n) { return std::fread(to, 1, n, k_fp) == n; }

void read_fmt(std::uint32_t size) {
    std::uint8_t f[fmt_read] = {};
    std::size_t got = std::fread(f, 1, size < fmt_read ? size : fmt_read, k_fp);
    if (got < 16) return;
    kind = FileKind::wav;
    kind_tag = rules::le16(f);
    kind_channels = rules::le16(f + 2);
    kind_rate = rules::le32(f + 4);
    kind_bits = rules::le16(f + 14);
    kind_extensible = kind_tag == tag_extensible && got >= fmt_read &&
                      std::memcmp(f + 26, guid_tail, sizeof guid_tail) == 0;
    if (kind_extensible) kind_tag = rules::le16(f + 24);
}

// The chunks after "WAVE" in the converter's order, each skipped by its
// declared size, to the data chunk; each fmt chunk met replaces the one before,
// as in the converter, up to the one the converter refused, whose fields its
// message speaks of. The walk goes past a chunk the converter refused by its
// name, as other readers do.
void walk_wav() {
    kind = FileKind::wav_no_fmt;
    if (std::fseek(k_fp, 12, SEEK_SET) != 0) return;
    bool fmt_refused = false;
    unsigned past = 0;
    for (std::int64_t at = 12;;) {
        if (at >= k_refused_at && ++past > chunks_past_refusal) return;
        std::uint8_t head[8];
        if (!read_exactly(head, sizeof head)) return;
        std::uint32_t size = rules::le32(head + 4);
        if (rules::is_id(head, "data")) {
            kind_has_samples = size > 0;
            return;
        }
        std::int64_t next = at + 8 + size;
        if (rules::is_id(head, "fmt ") && !fmt_refused) {
            read_fmt(size);
            fmt_refused = k_refused_at > at && k_refused_at <= next;
        }
        // A long is 32 bits on Windows: no position past the converter's.
        if (next > max_position || std::fseek(k_fp, static_cast<long>(next), SEEK_SET) != 0) return;
        at = next;
    }
}

// Whether the head holds the bytes at.
bool holds(const std::uint8_t* head, std::size_t got, std::size_t at, std::string_view bytes) {
    return got >= at + bytes.size() && std::memcmp(head + at, bytes.data(), bytes.size()) == 0;
}

// The forms of RIFF and of IFF, told by their type at 8; none when neither.
bool tell_form(const std::uint8_t* head, std::size_t got) {
    if (holds(head, got, 0, "RIFF"sv) && holds(head, got, 8, "WAVE"sv)) {
        walk_wav();
    } else if (holds(head, got, 0, "RIFF"sv) && got >= 12) {
        kind = FileKind::riff_other;
        std::memcpy(kind_head, head + 8, 4);
    } else if (holds(head, got, 0, "RIFX"sv) && holds(head, got, 8, "WAVE"sv)) {
        kind = FileKind::rifx;
    } else if (holds(head, got, 0, "RF64"sv)) {
        kind = FileKind::rf64;
    } else if (holds(head, got, 0, w64_riff) && holds(head, got, 24, w64_wave)) {
        kind = FileKind::w64;
    } else if (holds(head, got, 0, "FORM"sv) && holds(head, got, 8, "AIFF"sv)) {
        kind = FileKind::aiff;
    } else if (holds(head, got, 0, "FORM"sv) && holds(head, got, 8, "AIFC"sv)) {
        kind = FileKind::aifc;
    } else if (holds(head, got, 0, "FORM"sv) && (holds(head, got, 8, "8SVX"sv) || holds(head, got, 8, "16SV"sv))) {
        kind = FileKind::svx;
    } else {
        return false;
    }
    return true;
}

void tell_kind(const std::uint8_t* head, std::size_t got) {
    std::memcpy(kind_head, head, got < 4 ? got : 4);
    kind_head_len = static_cast<unsigned>(got < 4 ? got : 4);
    kind = FileKind::unknown;
    if (got == 0) {
        kind = FileKind::empty;
    } else if (tell_form(head, got)) {
        return;
    } else if (holds(head, got, 0, "ID3"sv)) {
        kind = FileKind::mp3_id3;
    } else if (got >= 2 && head[0] == 0xFF && (head[1] & 0xE0) == 0xE0 && (head[1] & 0x06) != 0) {
        kind = FileKind::mp3;  // an MPEG audio frame's sync bits and a layer (AAC has none)
    } else if (got >= 4 && head[0] == 0xF0 && head[1] == 0x7E && head[3] == 0x01) {
        kind = FileKind::sds;  // a MIDI sample dump's header: its channel at 2
    } else {
        for (const Mark& mark : marks) {
            if (holds(head, got, 0, mark.bytes)) kind = mark.kind;
        }
    }
}

const char* format_word() {
    switch (kind_tag) {
        case tag_pcm: return msg_plan_word_pcm;
        case tag_float: return msg_plan_word_float;
        case tag_alaw: return msg_plan_word_alaw;
        case tag_mulaw: return msg_plan_word_mulaw;
        case tag_adpcm:
        case tag_ima_adpcm: return msg_plan_word_adpcm;
        case tag_mpeg:
        case tag_mp3: return msg_plan_word_mpeg;
        default: return nullptr;
    }
}

const char* channel_word() {
    if (kind_channels == 1) return msg_plan_word_mono;
    if (kind_channels == 2) return msg_plan_word_stereo;
    return msg_plan_word_none;
}

void put_wav_kind() {
    const char* word = format_word();
    char other[32];
    if (!word) {
        std::snprintf(other, sizeof other, msg_plan_word_other_format,
                      static_cast<unsigned>(kind_tag));
        word = other;
    }
    report_format(msg_plan_kind_wav, static_cast<unsigned>(kind_rate),
                static_cast<unsigned>(kind_channels), channel_word(),
                static_cast<unsigned>(kind_bits), word,
                kind_extensible ? msg_plan_word_extensible : msg_plan_word_none);
}

// Bytes shown as a reader can check them against a hex dump.
std::string hex_bytes() {
    std::string text;
    for (unsigned i = 0; i < kind_head_len; ++i) {
        char two[4];
        std::snprintf(two, sizeof two, i ? " %02X" : "%02X", kind_head[i]);
        text += two;
    }
    return text;
}

// The formats sox's own WAV reader decodes.
bool sox_reads_tag() {
    switch (kind_tag) {
        case tag_pcm:
        case tag_float:
        case tag_alaw:
        case tag_mulaw:
        case tag_adpcm:
        case tag_ima_adpcm: return true;
        default: return false;
    }
}

void forget_kind() {
    kind_head_len = 0;
    kind_tag = 0;
    kind_extensible = false;
    kind_channels = 0;
    kind_rate = 0;
    kind_bits = 0;
    kind_has_samples = false;
}

}  // namespace

void kind_from_walk() {
    forget_kind();
    kind = FileKind::wav;
    kind_tag = tag_pcm;  // the only format the walk passes
    kind_channels = verdict.channels;
    kind_rate = verdict.rate;
    kind_bits = verdict.bits;
    kind_has_samples = verdict.data_size > 0;
}

void sniff_file(std::FILE* fp, long refused_at) {
    forget_kind();
    kind = FileKind::unreadable;
    k_fp = fp;
    k_refused_at = refused_at;
    std::clearerr(fp);
    if (std::fseek(fp, 0, SEEK_SET) != 0) return;
    std::uint8_t head[head_read];
    std::size_t got = std::fread(head, 1, sizeof head, fp);
    if (!std::ferror(fp)) tell_kind(head, got);
    k_fp = nullptr;
}

void put_kind() {
    switch (kind) {
        case FileKind::unreadable: report_text(msg_plan_kind_unreadable); break;
        case FileKind::empty: report_text(msg_plan_kind_empty); break;
        case FileKind::wav: put_wav_kind(); break;
        case FileKind::wav_no_fmt: report_text(msg_plan_kind_wav_no_fmt); break;
        case FileKind::rf64: report_text(msg_plan_kind_rf64); break;
        case FileKind::riff_other:
            report_format(msg_plan_kind_riff_other, hex_bytes().c_str());
            break;
        case FileKind::mp3_id3: report_text(msg_plan_kind_mp3_id3); break;
        case FileKind::mp3: report_text(msg_plan_kind_mp3); break;
        case FileKind::flac: report_text(msg_plan_kind_flac); break;
        case FileKind::ogg: report_text(msg_plan_kind_ogg); break;
        case FileKind::aiff: report_text(msg_plan_kind_aiff); break;
        case FileKind::aifc: report_text(msg_plan_kind_aifc); break;
        case FileKind::rifx: report_text(msg_plan_kind_rifx); break;
        case FileKind::w64: report_text(msg_plan_kind_w64); break;
        case FileKind::au: report_text(msg_plan_kind_au); break;
        case FileKind::caf: report_text(msg_plan_kind_caf); break;
        case FileKind::voc: report_text(msg_plan_kind_voc); break;
        case FileKind::ircam: report_text(msg_plan_kind_ircam); break;
        case FileKind::nist: report_text(msg_plan_kind_nist); break;
        case FileKind::paf: report_text(msg_plan_kind_paf); break;
        case FileKind::svx: report_text(msg_plan_kind_svx); break;
        case FileKind::sds: report_text(msg_plan_kind_sds); break;
        case FileKind::mat5: report_text(msg_plan_kind_mat5); break;
        case FileKind::pvf: report_text(msg_plan_kind_pvf); break;
        case FileKind::xi: report_text(msg_plan_kind_xi); break;
        case FileKind::wve: report_text(msg_plan_kind_wve); break;
        case FileKind::avr: report_text(msg_plan_kind_avr); break;
        case FileKind::unknown: report_format(msg_plan_kind_unknown, hex_bytes().c_str()); break;
        case FileKind::fifo: report_text(msg_plan_kind_fifo); break;
        case FileKind::device: report_text(msg_plan_kind_device); break;
    }
}

const char* sox_type() {
    switch (kind) {
        case FileKind::wav: return sox_reads_tag() ? "wav" : nullptr;
        case FileKind::rf64: return "wav";
        case FileKind::mp3_id3:
        case FileKind::mp3: return "mp3";
        case FileKind::flac: return "flac";
        case FileKind::ogg: return "ogg";
        case FileKind::aiff: return "aiff";
        case FileKind::aifc: return "aifc";
        default: return nullptr;
    }
}

}  // namespace romplan
