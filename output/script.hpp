// The vos_mac script: one macro line per clip.
#pragma once

// Writes the current clip's line (hex_ad, data_n, cnv_rate, w_fname) to c_fp
// and the console.
void put_script();
