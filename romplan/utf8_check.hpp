// Whether the list looks like UTF-8: the Windows converter reads it in code
// page 932, where UTF-8 names beyond ASCII name files that do not exist.
#pragma once

// Takes the bytes of one more name of the list, in list order.
void feed_utf8(const char* bytes);

// Every sequence so far well formed, and at least one beyond ASCII.
bool list_looks_utf8();
