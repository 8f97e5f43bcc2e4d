// romplan on its console: the encoding chosen once for the run, the list's
// names read ahead to decide how they read in UTF-8, and the converter's own
// code page 932 texts turned to UTF-8 where the console takes that.
#pragma once
#include <string>

#include "../image/list_rules.hpp"
#include "../names/name_coding.hpp"
#include "../text/report.hpp"

// The console takes UTF-8: romplan's texts are UTF-8, and so is every line shown.
extern bool console_utf8;
// How every name of the list reads there, decided before the first is shown.
extern names::NameCoding list_coding;

// The most bytes of the list read ahead to decide its names' reading: a list
// is a few kilobytes, and a few megabytes at most in practice. Past this the
// names are shown with their bytes beyond ASCII escaped.
constexpr std::size_t list_ahead_limit = 16u << 20;

// Chooses the console's encoding and turns romplan's texts to it.
void choose_console();

// Where the failures of the converter's steps are printed: in UTF-8 they go
// through a handler that turns them to UTF-8 (null in code page 932).
FailureHandler console_failures();

// In UTF-8, reads the list's pieces (by read_piece, from the list itself) up
// to the piece that ends it, its end, or the limit, keeping them for
// take_piece_ahead(), and decides list_coding from their names.
void read_list_ahead(bool (*read_piece)(ListPiece& piece));

// The next piece read ahead; false when none is left.
bool take_piece_ahead(ListPiece& piece);

// Whether a name shows on this console as its own bytes, so that a command
// naming it can be pasted as shown.
bool shown_as_itself(const char* name);

// A line made of the converter's code page 932 text with name after marker,
// for this console: the name as shown where it does not show as itself, and
// in UTF-8 the rest turned to UTF-8.
std::string console_line(const std::string& line, const char* marker, const char* name,
                         const std::string& shown);

// Code page 932 bytes as this console shows them: in UTF-8, turned to UTF-8.
std::string console_text(const std::string& cp932_bytes);
