/*
 * Defines variables at global scope, outside any namespace, for other code to share: file names
 * and streams, numbers and byte buffers. Those of built-in type without an initializer start as
 * zero, null or false.
 */
#include "state.hpp"

#include "../image/script_line.hpp"
#include "../text/messages.hpp"

const char* o_fname;
const char* c_fname;
const char* i_fname;
char w_fname[256];
std::FILE* o_fp;
std::FILE* c_fp;
std::FILE* i_fp;
std::FILE* w_fp;
// This holds the address of the text's pointer, not the text, so a reader gets whatever
// msg_hex_fprintf points to at the time of use.
const char* const* o_write_msg = &msg_hex_fprintf;
const char* const* c_write_msg = &msg_script_fprintf;

std::uint32_t cnv_rate;
std::uint16_t cnv_bits;

std::uint16_t smp_byte;
std::uint16_t matome;
std::uint32_t data_n;
std::uint16_t max;
std::uint16_t min;
rules::ScriptLine c_line;

std::uint8_t hex_buf[hex_buf_size];
std::uint32_t hex_ad;

std::uint8_t buf[4];

bool fmt_seen;
std::uint32_t fmt_size;
std::uint16_t wav_ch;
std::uint32_t wav_rate;
std::uint32_t chunk_size;
std::uint32_t data_size;
std::int32_t data_pos;

std::uint8_t w_block[w_block_size];
std::size_t w_block_at;
std::size_t w_block_end;
bool w_block_last;
bool w_block_failed;
int w_block_errno;
