// rom2wav's page texts, UTF-8 as on the page (the one output meant for a browser).
// Made from text/rom2wav.texts by text/make_texts: edit that file, not this one.
#pragma once

extern const char* page_lang;
extern const char* page_title;
extern const char* page_hex;
extern const char* page_script;
extern const char* page_bits;
extern const char* page_count;
extern const char* page_total;
extern const char* page_bytes;
extern const char* page_share;
extern const char* page_padded;
extern const char* page_map;
extern const char* page_zoom;
extern const char* page_to;
extern const char* page_key_clip;
extern const char* page_key_pad;
extern const char* page_key_free;
extern const char* page_clip_list;
extern const char* page_head_number;
extern const char* page_head_name;
extern const char* page_head_address;
extern const char* page_head_samples;
extern const char* page_head_rate;
extern const char* page_head_time;
extern const char* page_head_level;
extern const char* page_head_media;
extern const char* page_level_note;
extern const char* page_seconds;
extern const char* page_byte_unit;
extern const char* page_runs;
extern const char* page_runs_unit;
extern const char* page_silent;
extern const char* page_low_rate;
extern const char* page_rest_map;
extern const char* page_rest_list_head;
extern const char* page_rest_list;

// Points every text above at its English.
void use_english_page_texts();
