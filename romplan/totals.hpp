// The end of the plan: what the whole list comes to, and what wav2rom will do.
#pragma once

namespace romplan {

// Prints what was held for the end of the list (held_report.hpp), then the totals of the placed clips, the bytes at each width, the capacity
// check's stop, the image and list warnings, the clips with a warning that
// wav2rom does not stop at, the result and romfix's command.
void put_totals();

}  // namespace romplan
