// Bytes percent-encoded, so that a line of words holds any name or text.
#pragma once
#include <string>

// Every byte but the printable ASCII other than '%' and ':' as %XX.
std::string percent_encoded(const std::string& bytes);

// %XX back to its byte; other characters as they stand.
std::string percent_decoded(const std::string& text);
