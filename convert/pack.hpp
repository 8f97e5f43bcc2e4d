// Second pass: each clip averaged, scaled and appended to the image at cnv_bits.
#pragma once

void make_hex();
