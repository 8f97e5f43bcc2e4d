// Files written into the output folder so that nothing already standing there
// under their names is followed or opened: each is made new under a temporary
// name in the same folder and renamed over its final name once complete, so a
// reader of the folder never sees half a file and a failed run leaves none.
// The folder is opened once and every file made, renamed and removed in it as
// platform.hpp says.
//
//   take_output_folder(w_dir, texts);    once (or set_output_folder(w_dir))
//   name_output("001_a.wav");            then, for each file:
//   open_output(texts); write_output(...); commit_output();
//   release_output_folder();             at the end of the run
#pragma once
#include <cstddef>

#include "state.hpp"

namespace safe_output {

// The console texts of one kind of output file; each takes the final path and
// errno. Such a failure ends the run, even inside a tool's ClipFailures guard.
// Each is the address of the tool's text, read only when it is printed: the
// texts follow the console's choice, made after these are set.
struct OutputTexts {
    const char* const* create;  // the temporary file cannot be made
    const char* const* write;
    const char* const* close;
    const char* const* rename;  // the complete file cannot take its final name
};

// Takes folder for the files to come; false when it is no folder they can go into.
bool set_output_folder(const char* folder);

// The console texts of the output folder parameter, in the tool's words;
// each takes the folder's path (and errno where a call failed).
struct FolderTexts {
    const char* make;     // the folder could not be made; null: it must exist
    const char* missing;  // it is no folder files can go into
    const char* signals;  // the signals that would leave a temporary file cannot be caught
    const char* busy;     // another run holds the folder's lock
    const char* lock;     // the lock file's path and errno: it cannot be made, held or written
};

// The folder parameter of a tool that writes into it, before any file: made
// when the texts say so, taken as set_output_folder() takes it, the signals
// caught and the folder's lock taken for the run (folder_lock.hpp); a failure
// ends the run with the tool's text. A failure that ends the run later lets
// the folder go; a run that ends well calls release_output_folder().
void take_output_folder(const char* folder, const FolderTexts& texts);

// The end of a run that took its folder: the lock removed, the folder free.
void release_output_folder();

// The most characters (and bytes) a name may have in the folder.
unsigned output_name_room();

// Sets out_fname to the folder joined to the name (at most output_name_room() bytes).
void name_output(const char* name);

// Creates a new, empty temporary file for out_fname and opens it as out_fp.
void open_output(const OutputTexts& texts);

// Appends the bytes to the open output.
void write_output(const void* bytes, std::size_t n);

// A file written in two steps (its samples first as floats, then in place as
// 16 bits) moves within the open output, reads back what it wrote, and cuts
// it to its final size; offsets below 2 GiB. A failure ends the run, as a
// failed write does.
void seek_output(long at);
void read_output(void* bytes, std::size_t n);
void cut_output(long size);

// Closes the output and renames it over out_fname, replacing whatever stands there.
void commit_output();

}  // namespace safe_output
