// rom2wav's state: every value one step of the run leaves for the next.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "../output/image_rules.hpp"
#include "../output/intel_hex_record.hpp"

constexpr std::uint32_t hex_buf_size = rom2wav_image_size;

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
extern std::FILE* w_fp;          // the WAV file being written
extern std::string w_fname;      // its path: the folder, then NNN_name.wav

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

// Totals of the clips written.
extern unsigned clip_count;
extern std::uint64_t total_n;    // samples
extern std::uint64_t total_ms;   // duration, each clip's rounded to the millisecond
