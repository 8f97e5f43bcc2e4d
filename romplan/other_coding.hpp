// A listed name that names no file, read in the other encoding of the two the
// lists are written in (code page 932 and UTF-8): when that names a file, the
// list and the file's name disagree only in their encoding.
#pragma once

namespace romplan {

// For a name that did not open: when it names a file in the other encoding,
// says so, with the command that renames the file where the build has one
// (on Linux, both names showing as themselves), and the way to save the list
// in the encoding the files use. False when it found nothing.
bool put_other_coding_hint();

}  // namespace romplan
