// The end of a run that a signal stops, for the handlers that first remove
// what the run must not leave: wav2rom's and the safe output files'. Apart
// from the rest of the platform layer, so that wav2rom takes this alone.
#pragma once

namespace safe_output {

#ifndef _WIN32
// The signal's own action ends the run with the status it gives; should that
// action not end it, the status is the one a shell reports for the signal.
// Async-signal-safe.
[[noreturn]] void end_by_signal(int sig);
#endif

}  // namespace safe_output
