// The vos_mac script: one macro line per clip.
#pragma once

// Makes the current clip's line (hex_ad, data_n, cnv_rate, w_fname) into
// c_line and writes it to c_fp and the console; without a script file (a tool
// asking the converter's verdict) it only makes it.
void put_script();
