/*
 * Holds the run's shared values, which the steps read and write directly instead of passing them
 * along. Having static storage, they start as zero, null or empty. For each clip read_script_line
 * sets the clip values, and start_waveform then prepares the waveform from them.
 */
#include "state.hpp"

namespace rom2wav {

const char* hexin_fname;
const char* scriptin_fname;
const char* wav_dir;
std::FILE* hexin_fp;
std::FILE* scriptin_fp;


std::uint16_t image_bits;

std::uint8_t image_buf[image_buf_size];
std::uint32_t image_top;
std::uint8_t record[max_record_bytes];
std::uint8_t image_filled[image_buf_size / 8];
std::uint32_t record_base;
bool record_base_segment;

std::FILE* rd_fp;
const char* rd_fname;
const char* rd_fread_msg;
unsigned rd_max_len;
const char* rd_long_msg;
std::uint8_t rd_block[65536];
std::size_t rd_pos;
std::size_t rd_end;
char line[line_size];
unsigned line_len;
unsigned line_no;

std::uint32_t clip_at;
std::uint32_t clip_samples;
std::uint32_t clip_rate;
// Good only until the next line is read into line.
const char* src_fname;
unsigned src_len;

std::uint64_t lay_next[rules::image_width_count];
unsigned lay_line[rules::image_width_count];
const char* lay_fault[rules::image_width_count];
names::NameCodings script_names;
std::uint64_t clip_next;

unsigned clip_count;
std::uint64_t total_n;
std::uint64_t total_bytes;
// Indexed by rate - min_cnv_rate; the + 1 makes room for max_cnv_rate itself.
std::uint64_t rate_samples[rules::max_cnv_rate - rules::min_cnv_rate + 1];

std::vector<PageClip> page_clips;
std::vector<PageRest> page_rest;
// Reused from clip to clip: keep_for_page copies out what the page needs.
PageClip wave_clip;
std::uint32_t wave_i;
std::uint32_t wave_col;
std::uint32_t wave_col_end;
std::uint16_t wave_low;
std::uint16_t wave_high;
RunSide run_low;
RunSide run_high;
std::uint16_t run_value;
std::uint32_t run_len;
std::uint32_t run_start;

}  // namespace rom2wav
