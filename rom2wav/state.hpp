// rom2wav's state: every value one step of the run leaves for the next.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "../output/intel_hex_record.hpp"
#include "../output/script.hpp"

// The largest image the converter writes: a last 16-bit clip that just passes
// the capacity check doubles it (a multiple of the record size, so no padding).
constexpr std::uint32_t hex_buf_size = 2 * image_capacity;

// The bytes of the longest record: its head, 255 data bytes, the checksum.
constexpr unsigned max_record_bytes = hex_head_bytes + hex_max_data + 1;

// A HEX line holds the start code and two digits per record byte; a script line
// at most its fixed pieces and a 254-byte path. Either ends in CR LF.
constexpr unsigned line_size = 600;

extern const char* o_fname;      // path of the Intel HEX file (P1)
extern const char* c_fname;      // path of the vos_mac script (P2)
extern const char* w_dir;        // folder the WAV files are written into (P4)
extern std::FILE* o_fp;          // the Intel HEX file, open while it is read
extern std::FILE* c_fp;          // the vos_mac script, open for the rest of the run

extern std::uint16_t cnv_bits;   // bits per sample of the image: 8, 12 or 16 (P3)

extern std::uint8_t hex_buf[hex_buf_size];  // the image as the HEX file gives it
extern std::uint32_t hex_top;    // one past the highest address a record filled
extern std::uint8_t record[max_record_bytes];  // the current HEX line's bytes, checksum last
extern std::uint32_t upper_address;  // from the last linear address record

// The file being read line by line: the HEX file, then the script.
extern std::FILE* rd_fp;
extern const char* rd_fname;
extern const char* rd_fread_msg; // its fread() message
extern std::uint8_t rd_block[65536];  // bytes read ahead
extern std::size_t rd_pos;       // next byte of rd_block to take
extern std::size_t rd_end;       // bytes in rd_block
extern char line[line_size];     // the current line without its line end
extern unsigned line_len;        // bytes in line
extern bool line_long;           // the line did not fit: the rest was dropped
extern unsigned line_no;         // number of the current line, from 1
extern unsigned line_pos;        // next byte of line to parse

// The clip of the current script line.
extern std::uint32_t hex_ad;     // image address of its first byte
extern std::uint32_t data_n;     // its number of samples
extern std::uint32_t cnv_rate;   // its sampling rate
extern const char* src_fname;    // the WAV path of its comment, inside line
extern unsigned src_len;         // bytes of that path

// The output file being written (output_file.hpp): a WAV file, NNN_name.wav.
struct OutputTexts;
constexpr unsigned out_name_max = 255;          // bytes of a name, on every file system here
constexpr unsigned out_path_size = 4096 + 256;  // a folder the system can open, a name, NUL
extern char out_fname[out_path_size];      // its final path: the folder, then the name
extern unsigned out_name_at;               // where the name starts in out_fname
extern unsigned out_name_room;             // the most characters a name may have there
extern char out_tmp_fname[out_path_size];  // the temporary it is written as, "" when none is
extern std::FILE* out_fp;                  // the temporary, open while it is written
extern const OutputTexts* out_texts;       // its console texts

// Totals of the clips written.
extern unsigned clip_count;
extern std::uint64_t total_n;    // samples
extern std::uint64_t total_ms;   // duration, each clip's rounded to the millisecond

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
extern std::vector<PageClip> page_clips;
extern std::string page_html;   // the page as it is built, written whole at the end

// The waveform of the clip being written.
extern std::uint32_t wave_i;          // samples taken so far
extern std::uint32_t wave_col;        // the column they fill now
extern std::uint32_t wave_col_end;    // the first sample of the next column
extern std::uint16_t wave_low, wave_high;  // that column's extremes so far
extern std::uint16_t wave_full;       // full scale at the image's width

// Runs at one of the clip's extremes so far: a new extreme drops them.
struct RunSide {
    std::int32_t value;  // the extreme; out of range before the first sample
    unsigned runs;       // runs of three or more samples at it
    std::vector<std::pair<std::uint32_t, std::uint32_t>> columns;  // first and last of each run
};
extern RunSide run_low, run_high;
extern std::uint16_t run_value;       // the value the current run holds
extern std::uint32_t run_len;         // its samples so far, 0 when none is at an extreme
extern std::uint32_t run_start;       // its first sample
