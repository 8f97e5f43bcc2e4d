// romplan's state: what one step of the plan leaves for the next. The
// converter's verdict on each clip comes through its door (doors/judge_clip.hpp).
#pragma once
#include <cstdint>
#include <string>

#include <cstdio>

#include "../image/list_rules.hpp"
#include "../image/widths.hpp"
#include "../doors/judge_clip.hpp"

namespace romplan {

// The parameters, as wav2rom's P3, P4 and P5 would be.
extern const char* plan_fname;    // the list (P1)
extern std::FILE* plan_fp;        // open for the whole run
extern std::uint32_t plan_rate;   // samples per second after conversion (P2)
extern std::uint16_t plan_bits;   // bits per stored sample (P3)
extern std::uint32_t plan_address;  // where the next clip wav2rom converts starts in the image

// The name being planned, as the converter's list rules give it.
extern char clip_fname[rules::max_wav_name + 1];
extern unsigned clip_no;          // its number among the names read, from 1
extern bool name_cut;             // it is the first 254 bytes of a longer line
extern bool name_rest;            // it is the rest of a line cut before it
extern std::string shown_name;    // clip_fname with the bytes a reader cannot see made visible
// The list's next piece, read after a piece of the full 254 bytes to tell a cut.
extern rules::ListPiece piece_ahead;
extern bool piece_ahead_held;     // read, and still to be taken as the converter's next piece
extern unsigned piece_len;        // the bytes of the piece the name came from, any NUL and what follows it counted
// The list's lines, as the converter's pieces pass.
extern unsigned list_line;        // the line the next piece starts in, from 1
extern unsigned end_line;         // the line whose "/" ended the list, 0 while none has
extern bool end_line_open;        // that "/" piece stopped short of its line's end

// What the converter's own steps made of the clip.
extern bool wav_opened;           // the name opened (on Windows, or named a device): kind holds
extern doors::ClipVerdict verdict;       // its message also where the name did not open, or was not read
extern bool clip_pause;                  // romfix writes it as digital silence (raw_pause.hpp)

// What the file is: a FIFO or a device from its handle, a WAV file the
// converter's walk passes from that walk, any other file from its own bytes.
enum class FileKind { unreadable, empty, wav, wav_no_fmt, rf64, riff_other, mp3_id3, mp3,
                      flac, ogg, aiff, aifc, rifx, w64, au, caf, voc, ircam, nist, paf, svx, sds,
                      mat5, pvf, xi, wve, avr, unknown, fifo, device };
extern FileKind kind;
extern std::uint8_t kind_head[4];       // the first bytes, as read
extern unsigned kind_head_len;
extern std::uint16_t kind_tag;          // WAV: the format tag, an extensible one's sub-format
extern bool kind_extensible;            // WAV: the fmt chunk is the extensible one
extern std::uint16_t kind_channels;     // WAV: channels
extern std::uint32_t kind_rate;         // WAV: samples per second
extern std::uint16_t kind_bits;         // WAV: bits per sample
extern bool kind_has_samples;           // WAV: a data chunk of at least one byte was found

// The totals. Placed clips are those wav2rom converts once every refused line
// is taken out of the list.
extern unsigned placed_clips;
extern std::uint64_t placed_samples;
extern std::uint64_t width_bytes[rules::image_width_count];  // every clip whose header passes, at each width
extern unsigned refused_clips;
extern bool clip_warned;                // the clip being planned got a warning of its own
extern unsigned warned_clips;           // clips with a warning that wav2rom does not stop at
extern unsigned first_stop;             // the clip where wav2rom stops, 0 when it converts the list
extern unsigned capacity_stop;          // the first clip the capacity check stops, 0 when none
extern std::string capacity_name;       // its shown name

// The list's names so far as UTF-8: any one that is not, any byte beyond
// ASCII, and the first bytes of a character that the 254-byte cut split, which
// the next piece of its line goes on with.
extern bool utf8_broken;
extern bool utf8_beyond_ascii;
extern std::string utf8_cut_char;

}  // namespace romplan
