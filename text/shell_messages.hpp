// the texts of the parameters the tools share, code page 932 or UTF-8 as the console takes them, each line ending in CR LF.
// Made from text/shell.texts by text/make_texts: edit that file, not this one.
#pragma once

extern const char* msg_rate_range;
extern const char* msg_bits_value;

// Points every text above at its bytes in one language and encoding.
void use_texts_shell_messages(bool utf8, bool english);
