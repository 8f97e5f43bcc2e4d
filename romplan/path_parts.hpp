// The parts of a listed path that the names romplan makes are built from.
#pragma once
#include <cstddef>
#include <string>

// Where the file's own name starts: after the last folder separator, walked
// by character, as a code page 932 second byte can be a backslash.
std::size_t file_name_start(const std::string& path);

// The path without its extension; a dot that starts the file's name (".wav")
// or lies in a folder's is no extension.
std::string without_extension(const std::string& path);
