// rom2wav's state: every value one step of the run leaves for the next.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "../image/capacity.hpp"
#include "../image/hex_record.hpp"
#include "../names/name_coding.hpp"
#include "../image/rates.hpp"
#include "../image/widths.hpp"

namespace rom2wav {

constexpr std::uint32_t image_buf_size = rules::rom2wav_image_size;

// The bytes of the longest record: its head, 255 data bytes, the checksum.
constexpr unsigned max_record_bytes = rules::hex_head_bytes + rules::hex_max_data + 1;

// The longest HEX line, its line end aside: the start code and two digits per
// byte of the longest record. No script line is as long.
constexpr unsigned hex_max_line = 1 + 2 * max_record_bytes;

// One byte more than the longest line: a CR that a LF may still make the line end.
constexpr unsigned line_size = hex_max_line + 1;

extern const char* hexin_fname;   // path of the Intel HEX file (P1)
extern const char* scriptin_fname; // path of the vos_mac script (P2)
extern const char* wav_dir;       // folder the WAV files are written into (P4)
extern std::FILE* hexin_fp;       // the Intel HEX file, open while it is read
extern std::FILE* scriptin_fp;    // the vos_mac script, open for the rest of the run

extern std::uint16_t image_bits;  // bits per sample of the image: 8, 12 or 16 (P3)

extern std::uint8_t image_buf[image_buf_size];  // the image as the HEX file gives it
extern std::uint32_t image_top;   // one past the highest address a record filled
extern std::uint8_t record[max_record_bytes];  // the current HEX line's bytes, checksum last
extern std::uint8_t image_filled[image_buf_size / 8];  // a bit for each image byte a record gave
extern std::uint32_t record_base;  // from the latest segment or linear address record
extern bool record_base_segment;  // that was a segment address record

// The file being read line by line: the HEX file, then the script.
extern std::FILE* rd_fp;
extern const char* rd_fname;
extern const char* rd_fread_msg;  // its fread() message
extern unsigned rd_max_len;       // the longest line it may hold, line end aside
extern const char* rd_long_msg;   // the message for a longer one
extern std::uint8_t rd_block[65536];  // bytes read ahead
extern std::size_t rd_pos;        // next byte of rd_block to take
extern std::size_t rd_end;        // bytes in rd_block
extern char line[line_size];      // the current line without its line end
extern unsigned line_len;         // bytes in line
extern unsigned line_no;          // number of the current line, from 1

// The clip of the current script line.
extern std::uint32_t clip_at;     // image address of its first byte
extern std::uint32_t clip_samples;     // its number of samples
extern std::uint32_t clip_rate;   // its sampling rate
extern const char* src_fname;     // the WAV path of its comment, inside line
extern unsigned src_len;          // bytes of that path

// The layout check's first reading, for each of image_widths.
extern std::uint64_t lay_next[rules::image_width_count];  // where the width puts the next clip
extern unsigned lay_line[rules::image_width_count];  // its first line that does not fit; 0 while all do
extern const char* lay_fault[rules::image_width_count];  // that line's message
extern names::NameCodings script_names;  // what every name of the script allows, for the page
// The second reading, at P3: where the next clip must start.
extern std::uint64_t clip_next;

// Totals of the clips written.
extern unsigned clip_count;
extern std::uint64_t total_n;     // samples
extern std::uint64_t total_bytes; // their image bytes, before the padding: wav2rom's count
extern std::uint64_t rate_samples[rules::max_cnv_rate - rules::min_cnv_rate + 1];  // samples at each rate

// The page: what it shows of each clip, gathered while the clip's WAV file is written.
constexpr unsigned wave_columns_max = 200;  // a waveform's columns, whatever the clip's length
constexpr unsigned wave_rows = 32;          // its height in rows, the top row full scale

struct WaveColumn {
    std::uint8_t top, bottom;  // rows of the column's largest and smallest sample
    std::uint8_t runs;         // wave_run_low, wave_run_high: part of a run at an extreme
};
constexpr std::uint8_t wave_run_low = 1;
constexpr std::uint8_t wave_run_high = 2;

struct PageClip {
    unsigned number;           // the script line
    std::uint32_t address, samples, rate;
    std::uint64_t bytes;
    std::string name;          // the comment's path, its bytes as the script holds them
    std::string file;          // the WAV file's name in the folder
    std::uint16_t low, high;   // the clip's extremes as stored
    unsigned runs;             // runs of three or more samples at its lowest or highest value
    std::vector<WaveColumn> wave;
};
// The first page_full_clips clips are shown whole; of each one after them the page
// keeps only this, so that a script of any length costs little memory a clip.
constexpr unsigned page_full_clips = 1000;
struct PageRest {
    std::uint32_t samples, rate;
    std::uint16_t low, high;
    std::uint32_t runs;
};
extern std::vector<PageClip> page_clips;  // the clips shown whole, in script order
extern std::vector<PageRest> page_rest;   // the clips after them, in script order

// The waveform of the clip being written.
extern PageClip wave_clip;        // its record so far
extern std::uint32_t wave_i;      // samples taken so far
extern std::uint32_t wave_col;    // the column they fill now
extern std::uint32_t wave_col_end;    // the first sample of the next column
extern std::uint16_t wave_low, wave_high;  // that column's extremes so far

// Runs at one of the clip's extremes so far: a new extreme drops them.
struct RunSide {
    std::int32_t value;  // the extreme; out of range before the first sample
    unsigned runs;       // runs of three or more samples at it
    std::vector<std::pair<std::uint32_t, std::uint32_t>> columns;  // first and last of each run
};
extern RunSide run_low, run_high;
extern std::uint16_t run_value;   // the value the current run holds
extern std::uint32_t run_len;     // its samples so far, 0 when none is at an extreme
extern std::uint32_t run_start;   // its first sample

}  // namespace rom2wav
