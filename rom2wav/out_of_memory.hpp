// Memory the run asks for and does not get: its message and status 1, as any
// other failure, rather than an exception that aborts with text on standard error.
#pragma once

namespace rom2wav {

// From here on a refused allocation ends the run through fail(), which removes
// the pending temporary file.
void report_out_of_memory();

}  // namespace rom2wav
