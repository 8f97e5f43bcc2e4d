// Every name the list gives, gathered as the list passes, so that a name
// romplan makes up never names one of them: what depends on the names after a
// clip waits for the end of the list (held_report.hpp).
#pragma once
#include <string>

namespace romplan {

// Adds the name just read.
void remember_listed_name(const char* name);

bool is_listed(const std::string& name);

}  // namespace romplan
