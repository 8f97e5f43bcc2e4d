/*
 * Gives the plan's shared variables their one definition; with static storage, the plain ones
 * without an initializer start at zero, null or false.
 */
#include "state.hpp"

namespace romplan {

const char* plan_fname;
std::FILE* plan_fp;
std::uint32_t plan_rate;
std::uint16_t plan_bits;
std::uint32_t plan_address;
// One byte more than the longest name, for its NUL.
char clip_fname[rules::max_wav_name + 1];
unsigned clip_no;
bool name_cut;
bool name_rest;
std::string shown_name;
rules::ListPiece piece_ahead;
bool piece_ahead_held;
unsigned piece_len;
unsigned list_line = 1;
unsigned end_line;
bool end_line_open;

bool wav_opened;
doors::ClipVerdict verdict;
bool clip_pause;

// Starts as FileKind::unreadable, the enumerator of value 0.
FileKind kind;
std::uint8_t kind_head[4];
unsigned kind_head_len;
std::uint16_t kind_tag;
bool kind_extensible;
std::uint16_t kind_channels;
std::uint32_t kind_rate;
std::uint16_t kind_bits;
bool kind_has_samples;

unsigned placed_clips;
std::uint64_t placed_samples;
// Indexed as rules::image_widths is, one sum per width.
std::uint64_t width_bytes[rules::image_width_count];
unsigned refused_clips;
bool clip_warned;
unsigned warned_clips;
unsigned first_stop;
unsigned capacity_stop;
std::string capacity_name;

bool utf8_broken;
bool utf8_beyond_ascii;
std::string utf8_cut_char;

}  // namespace romplan
