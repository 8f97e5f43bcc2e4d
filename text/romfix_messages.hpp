// romfix's console texts, code page 932 or UTF-8 as the console takes them, each line ending in CR LF.
// Made from text/romfix.texts by text/make_texts: edit that file, not this one.
#pragma once

// Gives romfix's code one named pointer per console text, so a caller prints through the name
// without knowing which language or encoding is in force. The function declared last repoints them
// all together. The characters are const but the pointers are not: read a pointer when printing,
// since a copy taken before that call still leads to the earlier text.
extern const char* fix_usage;
extern const char* fix_synopsis;
extern const char* msg_fix_list_fopen;
extern const char* msg_fix_list_fgets;
extern const char* msg_fix_list_close;
extern const char* msg_fix_folder_make;
extern const char* msg_fix_folder;
extern const char* msg_fix_not_folder;
extern const char* msg_fix_signals;
extern const char* msg_fix_folder_busy;
extern const char* msg_fix_folder_lock;
extern const char* msg_fix_list_is_input;
extern const char* msg_fix_path_slash;
extern const char* msg_fix_path_long;
extern const char* msg_fix_path_line_end;
// Where a text serves as a printf format, the compiler cannot check the arguments against it, as
// the pointer is set at run time. Each language's text must then take the same conversions in the
// same order, as romplan's msg_plan_clip takes %03u and then %s in all three of its texts.
extern const char* msg_fix_clip;
extern const char* msg_fix_format;
extern const char* msg_fix_time;
extern const char* msg_fix_gain;
extern const char* msg_fix_copied;
extern const char* msg_fix_converted;
extern const char* msg_fix_pause;
extern const char* msg_fix_output;
extern const char* msg_fix_fifo;
extern const char* msg_fix_device;
extern const char* msg_fix_open;
extern const char* msg_fix_chunk_size;
extern const char* msg_fix_w64_chunk;
extern const char* msg_fix_au_offset;
extern const char* msg_fix_au_size;
extern const char* msg_fix_rf64_size;
extern const char* msg_fix_avr_frames;
extern const char* msg_fix_mat4_rows;
extern const char* msg_fix_refused;
extern const char* msg_fix_undecodable;
extern const char* msg_fix_source_rate;
extern const char* msg_fix_data_short;
extern const char* msg_fix_frames_short;
extern const char* msg_fix_frames_over;
extern const char* msg_fix_changed;
extern const char* msg_fix_read;
extern const char* msg_fix_empty;
extern const char* msg_fix_too_long;
extern const char* msg_fix_resampler;
extern const char* msg_fix_copy_read;
extern const char* msg_fix_wavout_fopen;
extern const char* msg_fix_wavout_fwrite;
extern const char* msg_fix_wavout_close;
extern const char* msg_fix_wavout_rename;
extern const char* msg_fix_listout_fopen;
extern const char* msg_fix_listout_fwrite;
extern const char* msg_fix_listout_close;
extern const char* msg_fix_listout_rename;
extern const char* msg_fix_totals;
extern const char* msg_fix_list_written;
extern const char* msg_fix_list_no_command;
extern const char* msg_fix_no_list;
extern const char* msg_fix_console;
extern const char* msg_fix_phase_linear;
extern const char* msg_fix_phase_intermediate;
extern const char* msg_fix_phase_minimum;
// A name declared here needs one definition, and use_texts_romfix_messages must assign it too, or
// it keeps its former language and encoding after a switch.
extern const char* msg_fix_phase_bad;

// Points every text above at its bytes in one language and encoding.
void use_texts_romfix_messages(bool utf8, bool english);
