// The resampling filter's phase, romfix's one named option:
//   --phase linear|intermediate|minimum
// Minimum phase by default: a click or a plosive keeps its edge, with nothing
// heard before it (the man page gives each phase's pre-ringing).
#pragma once

namespace romfix {

enum class Phase { linear, intermediate, minimum };

extern Phase fix_phase;

// The option's reader: the value named, or the run fails with the words it takes.
void take_phase(const char* value);

// libsoxr's phase_response of the phase, set in its quality settings themselves: the
// minimum-phase recipe flag drops the passband asked for.
// (bench/soxr_alone takes it too.)
constexpr double phase_response(Phase phase) {
    return phase == Phase::linear ? 50 : phase == Phase::intermediate ? 25 : 0;
}

// The phase's words in the report of a converted clip.
const char* phase_words(Phase phase);

}  // namespace romfix
