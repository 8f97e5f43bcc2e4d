// The codeset of the locale the environment names for LC_CTYPE, for the
// console's choice (shell/console.cpp) on a POSIX C library.
#pragma once

namespace platform {

// nl_langinfo(CODESET) once setlocale(LC_CTYPE, "") took the environment's
// locale; nullptr where that locale cannot be set. Valid until c_ctype().
// Emscripten's C library calls every locale UTF-8, so there it is read from
// the name glibc would take (LC_ALL, LC_CTYPE, then LANG, the first not
// empty): "UTF-8" where the name's codeset is UTF-8 (C.UTF-8, ja_JP.utf8),
// else the C locale's "ANSI_X3.4-1968" (C, POSIX, none, ja_JP.eucJP, ja_JP);
// nullptr for a UTF-8 one that the host's glibc does not hold (node's
// variant asks `locale -a`; the page holds every one).
const char* environment_codeset();

// LC_CTYPE back to "C", so that nothing else the tools do follows the locale;
// false where that fails.
bool c_ctype();

}  // namespace platform
