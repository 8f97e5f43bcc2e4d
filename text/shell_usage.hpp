// the usage's last line, the same for every tool that starts through the shell.
// Made from text/shell.texts by text/make_texts: edit that file, not this one.
#pragma once

extern const char* usage_more;

// Points every text above at its UTF-8 bytes, for a UTF-8 console.
void use_utf8_shell_usage();
