// The header rules alone, for a tool that reports a refusal instead of ending
// on it (see set_failure_handler): the converter itself never throws, so this
// lives apart from the reader.
#pragma once

// Opens w_fname, walks its chunks as the converter does and closes it. A
// refusal the handler throws passes through with w_fp closed (and nullptr),
// the close's own result then of no interest. On success the values
// walk_chunks() sets are left for the caller; cnv_rate must be set.
void check_wav();
