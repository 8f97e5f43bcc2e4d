// rom2wav's console texts, code page 932 or UTF-8 as the console takes them, each line ending in CR LF.
// Made from text/rom2wav.texts by text/make_texts: edit that file, not this one.
#pragma once

extern const char* rom_usage;
extern const char* rom_synopsis;
extern const char* msg_rom_folder;
extern const char* msg_rom_signals;
extern const char* msg_rom_folder_busy;
extern const char* msg_rom_folder_lock;
extern const char* msg_hexin_fopen;
extern const char* msg_hexin_fread;
extern const char* msg_hexin_close;
extern const char* msg_hexin_char;
extern const char* msg_hexin_length;
extern const char* msg_hexin_checksum;
extern const char* msg_hexin_type;
extern const char* msg_hexin_no_end;
extern const char* msg_hexin_after_end;
extern const char* msg_hexin_address;
extern const char* msg_hexin_segment;
extern const char* msg_hexin_overlap;
extern const char* msg_hexin_fseek;
extern const char* msg_hexin_changed;
extern const char* msg_scriptin_fopen;
extern const char* msg_scriptin_fread;
extern const char* msg_scriptin_close;
extern const char* msg_scriptin_line;
extern const char* msg_scriptin_odd;
extern const char* msg_scriptin_beyond;
extern const char* msg_scriptin_fseek;
extern const char* msg_scriptin_layout;
extern const char* msg_scriptin_width;
extern const char* msg_wavout_fopen;
extern const char* msg_wavout_fwrite;
extern const char* msg_wavout_close;
extern const char* msg_wavout_rename;
extern const char* msg_rom_memory;
extern const char* msg_clip;
extern const char* msg_rom_done;
extern const char* msg_rom_console;

// Points every text above at its bytes in one language and encoding.
void use_texts_rom2wav_messages(bool utf8, bool english);
