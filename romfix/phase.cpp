/*
 * Looks up the resampling phase in one table, by the typed value when the option is read and by
 * the enumerator when its words are wanted.
 */
#include "phase.hpp"

#include <cstring>

#include "../shell/failure.hpp"
#include "../text/romfix_messages.hpp"

namespace romfix {

Phase fix_phase = Phase::minimum;

namespace {

struct PhaseRow {
    const char* value;  // as typed after --phase
    Phase phase;
    // The address of the message's pointer, so phase_words reads that pointer anew at each call.
    const char* const* words;
};

const PhaseRow phases[] = {
    {"linear", Phase::linear, &msg_fix_phase_linear},
    {"intermediate", Phase::intermediate, &msg_fix_phase_intermediate},
    {"minimum", Phase::minimum, &msg_fix_phase_minimum},
};

const PhaseRow& row_of(Phase phase) {
    for (const PhaseRow& row : phases) {
        if (row.phase == phase) return row;
    }
    return phases[0];
}

}  // namespace

void take_phase(const char* value) {
    for (const PhaseRow& row : phases) {
        if (std::strcmp(value, row.value) == 0) {
            fix_phase = row.phase;
            return;
        }
    }
    // The match is exact: "Linear" or "min" ends here.
    shell::fail(msg_fix_phase_bad, value);
}

const char* phase_words(Phase phase) { return *row_of(phase).words; }

}  // namespace romfix
