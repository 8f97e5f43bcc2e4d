// The vos_mac script read strictly, one clip per line.
#pragma once

namespace rom2wav {

// Reads scriptin_fp from its start; the script is read twice, so it must be a file
// that can be read again.
void start_script();

// Reads the next line of scriptin_fp into clip_at, clip_samples, clip_rate and src_fname;
// false at the end of the script. A line the converter would not write ends the run.
bool read_script_line();

}  // namespace rom2wav
