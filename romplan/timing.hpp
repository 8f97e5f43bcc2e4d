// How a clip that passed its header plays on the device: its group size, the
// rate it really has after averaging, and its duration before and after.
#pragma once

namespace romplan {

// Prints the group, the durations, how much shorter or longer the clip is on
// the device and how much faster or slower it plays there; when the duration
// changes by more than 1 %, a warning and the pointer to romfix.
void put_timing();

}  // namespace romplan
