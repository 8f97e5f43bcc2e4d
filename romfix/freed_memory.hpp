// The heap a run keeps between its clips.
#pragma once

namespace romfix {

// libsoxr allocates each clip's filter and buffers afresh, above a MiB in
// all, and the C library gives memory of that size back to the system at
// every free: each clip then faulted in and zeroed the same pages again.
// Kept for the next clip instead, as the clips come one at a time; where
// the C library has no such setting, or refuses it, only the time is lost.
void keep_freed_memory();

}  // namespace romfix
