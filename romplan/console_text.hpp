// romplan on its console: the encoding chosen once for the run, how the list's
// names read in UTF-8, and the converter's own code page 932 texts turned to
// UTF-8 where the console takes that.
#pragma once
#include <cstddef>
#include <string>

#include "../names/name_coding.hpp"
#include "../shell/console.hpp"

namespace romplan {

// The console takes UTF-8: romplan's texts are UTF-8, and so is every line shown.
extern bool console_utf8;
// How the list's names read there: UTF-8 while every name so far is, then
// code page 932 while every one is, then escaped; decided as the list passes.
extern names::NameCoding list_coding;

// Turns romplan's texts to the console's choice.
void take_console(const shell::ConsoleChoice& choice);

// From here on a failure that ends the run is the converter's code page 932
// text: a handler puts the name it holds in the console's encoding, as the
// name line shows it, on a UTF-8 console turns the rest to UTF-8, and in
// English puts its meaning after it.
void print_converter_failures();

// Takes one more name of the list into list_coding.
void read_in_list_coding(const char* name, std::size_t len);

// How a name of the list reads on this console.
names::NameCoding name_coding(const char* name);

// Whether a name shows on this console as its own bytes, read so, so that a command naming it can be pasted as shown.
bool shown_as_itself(const char* name);

// The same for a name given on the command line, read alone.
bool argument_as_itself(const char* name);

// A name of the list's coding as this console shows it.
std::string listed_shown(const std::string& name);

// Text in the coding given (its visible forms ASCII) in the console's
// encoding: each character converted where the console holds it, else its
// bytes' numbers.
std::string in_console(const std::string& text, names::NameCoding coding);

// A line made of the converter's code page 932 text with name after marker,
// for this console: the name as shown where it does not show as itself, and
// in UTF-8 the rest turned to UTF-8.
std::string console_line(const std::string& line, const char* marker, const char* name,
                         const std::string& shown);

// Code page 932 bytes as this console shows them: in UTF-8, turned to UTF-8.
std::string console_text(const std::string& cp932_bytes);

}  // namespace romplan
