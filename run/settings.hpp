// The conversion settings P4 and P5, read and checked the one way every tool
// that plans or makes an image reads them.
#pragma once

// Sets cnv_rate from rate and cnv_bits from bits, read as atoi reads them, or
// ends the run with the message that names P4 or P5.
void take_settings(const char* rate, const char* bits);
