// the usage's last line, the same for every tool that starts through the shell.
// Made from text/shell.texts by text/make_texts: edit that file, not this one.
#pragma once

extern const char* usage_more;

// Points every text above at its bytes in one language and encoding.
void use_texts_shell_usage(bool utf8, bool english);
