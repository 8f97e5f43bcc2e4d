// One clip made right for the device: copied when wav2rom takes it as it is,
// else decoded, mixed to mono, resampled, scaled and dithered.
#pragma once
#include "state.hpp"

namespace romfix {

// Fixes the clip numbered number (from 1) and reports it; a clip that cannot
// be fixed is reported with its message and counted, and the run goes on.
void fix_clip(unsigned number, const ClipEntry& clip);

}  // namespace romfix
