// The conversion state: every value one step of the run leaves for the next.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "../image/capacity.hpp"
#include "../image/list_rules.hpp"

namespace rules {
struct ScriptLine;  // image/script_line.hpp
}

constexpr std::uint32_t hex_buf_size = rules::converter_image_size;

extern const char* o_fname;      // path of the Intel HEX output file (P1)
extern const char* c_fname;      // path of the vos_mac script output file (P2)
extern const char* i_fname;      // path of the WAV path list (P3)
extern char w_fname[256];        // path of the WAV file being converted
extern std::FILE* o_fp;          // the Intel HEX file, open for the whole run
extern std::FILE* c_fp;          // the vos_mac script, open for the whole run
extern std::FILE* i_fp;          // the WAV path list, open for the whole run
extern std::FILE* w_fp;          // the WAV file being converted
// The text of a failed write to o_fp, its temporary's or the fixed one: where
// it stands, as the texts follow the console's choice once the run starts.
extern const char* const* o_write_msg;
extern const char* const* c_write_msg;  // the same for c_fp
static_assert(sizeof w_fname > rules::max_wav_name, "a path from the list and its NUL fit");

extern std::uint32_t cnv_rate;   // sampling rate after conversion (P4)
extern std::uint16_t cnv_bits;   // bits per stored sample after conversion (P5)

extern std::uint16_t smp_byte;   // bytes per input sample: 1 or 2
extern std::uint16_t matome;     // input samples averaged into one output sample
extern std::uint32_t data_n;     // output samples of the clip
extern std::uint16_t max;        // largest group average of the clip
extern std::uint16_t min;        // smallest group average of the clip
extern rules::ScriptLine c_line;  // the clip's script line, made before it is written

extern std::uint8_t hex_buf[hex_buf_size];  // the memory image
extern std::uint32_t hex_ad;     // image bytes filled so far: where the next clip starts

// Scratch record: every field read from a WAV file, every sample, little-endian.
extern std::uint8_t buf[4];

// Working values of the WAV file being read, from its fmt chunk to its data chunk.
extern bool fmt_seen;            // a valid fmt chunk has been read in this file
extern std::uint32_t fmt_size;   // byte count of the fmt chunk: 16 or 18
extern std::uint16_t wav_ch;     // channel count: 1 or 2
extern std::uint32_t wav_rate;   // sampling rate of the file
extern std::uint32_t chunk_size; // byte count of a chunk that is skipped
extern std::uint32_t data_size;  // byte count of the data chunk
extern std::int32_t data_pos;    // offset of the first sample byte

// The samples of the WAV file being read, taken from w_fp a block at a time.
// 1 MiB reads from the page cache measured faster than 64 to 512 KiB ones.
constexpr std::size_t w_block_size = 0x100000;
extern std::uint8_t w_block[w_block_size];
extern std::size_t w_block_at;   // next byte of the block to deliver
extern std::size_t w_block_end;  // bytes the block holds
extern bool w_block_last;        // no read follows: the file ended, or failed, within the block
extern bool w_block_failed;      // it failed: the bytes after the block cannot be read
extern int w_block_errno;        // the error number of that failure
