// The memory image written to o_fp as 32-bit Intel HEX.
#pragma once

// Pads the image to a whole record with 0xFF (hex_ad unchanged) and writes it all.
void put_hex();
