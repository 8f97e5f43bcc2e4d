// wav2rom's P4 and P5, read by the same door as every tool that plans an image.
#pragma once

// P4 and P5 read and checked into cnv_rate and cnv_bits, or the run ends.
void take_settings(const char* rate, const char* bits);
