// rom2wav's console texts about its page, code page 932 or UTF-8 as the console takes them, each line ending in CR LF.
// Made from text/rom2wav.texts by text/make_texts: edit that file, not this one.
#pragma once

extern const char* msg_pageout_fopen;
extern const char* msg_pageout_fwrite;
extern const char* msg_pageout_close;
extern const char* msg_pageout_rename;
extern const char* msg_pageout_iconv;
extern const char* msg_pageout_mbtowc;

// Points every text above at its bytes in one language and encoding.
void use_texts_page_messages(bool utf8, bool english);
