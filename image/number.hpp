// Numeric parameters, read as atoi reads them.
#pragma once

namespace rules {

// Leading white space and a sign allowed, digits up to the first other byte,
// none gives 0; a value beyond the int range is held at its nearer end.
int parse_int(const char* text);

}  // namespace rules
