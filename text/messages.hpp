// wav2rom's console texts, code page 932 or UTF-8 as the console takes them, each line ending in CR LF.
// Made from text/wav2rom.texts by text/make_texts: edit that file, not this one.
#pragma once

extern const char* usage;
extern const char* msg_hex_fopen;
extern const char* msg_script_fopen;
extern const char* msg_list_fopen;
extern const char* msg_hex_is_list;
extern const char* msg_script_is_list;
extern const char* msg_script_is_hex;
extern const char* msg_list_fgets;
extern const char* msg_wav_fopen;
extern const char* msg_wav_fseek;
extern const char* msg_wav_close;
extern const char* msg_hex_close;
extern const char* msg_script_close;
extern const char* msg_done;
extern const char* msg_list_close;
extern const char* msg_wav_fread;
extern const char* msg_riff;
extern const char* msg_wave;
extern const char* msg_fmt_size;
extern const char* msg_format_id;
extern const char* msg_channels;
extern const char* msg_rate_zero;
extern const char* msg_rate_100k;
extern const char* msg_sample_bits;
extern const char* msg_data_zero;
extern const char* msg_no_fmt;
extern const char* msg_rate_low;
extern const char* msg_wav_ftell;
extern const char* msg_chunk_id;
extern const char* msg_script_fprintf;
extern const char* msg_capacity;
extern const char* msg_hex_fprintf;
extern const char* msg_hex_tmp_write;
extern const char* msg_hex_tmp_close;
extern const char* msg_hex_rename;
extern const char* msg_script_tmp_write;
extern const char* msg_script_tmp_close;
extern const char* msg_script_rename;

// Points every text above at its UTF-8 bytes, for a UTF-8 console.
void use_utf8_messages();
