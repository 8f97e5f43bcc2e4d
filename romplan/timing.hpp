// How a clip that passed its header plays on the device: its group size, the
// rate it really has after averaging, and its duration before and after.
#pragma once

namespace romplan {

// Prints the group, the durations and their change; when they differ by more
// than 1 %, a warning and the sox command that resamples the file to RATE.
void put_timing();

}  // namespace romplan
