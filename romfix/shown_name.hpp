// A name from the list as the console shows it.
#pragma once
#include <string>

// The bytes as they are, a control byte shown as <0xNN>, so that none of them
// moves the console's cursor or ends the report's line.
std::string shown_name(const std::string& name);
