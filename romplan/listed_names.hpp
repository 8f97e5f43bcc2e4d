// Every name the list gives, so that a name romplan makes up never names one
// of them.
#pragma once
#include <string>

// A list that can be read again (a regular file, not a pipe) is read through once
// ahead, with the converter's list rules, and then from its start again: the
// names after a clip count too. From a pipe only the names read so far count.
void gather_listed_names();

// Adds the name just read.
void remember_listed_name(const char* name);

bool is_listed(const std::string& name);
