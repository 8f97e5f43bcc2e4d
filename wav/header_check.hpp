// The header rules for a tool that reports a refusal instead of ending on it
// (see set_failure_handler): the converter itself never throws, so this lives
// apart from the reader.
#pragma once

// Opens w_fname and runs steps on it, the first of them the converter's
// walk_chunks(), then closes it. A refusal the handler throws passes through
// with w_fp closed (and nullptr), the close's own result then of no interest.
// On success what the steps set is left for the caller; cnv_rate must be set.
void check_wav(void (*steps)());
