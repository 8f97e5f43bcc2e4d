// How a clip's input samples become output samples: averaged in groups.
#pragma once

// From the walked file's rate, channels, sample width and data size: matome,
// the input samples (of every channel) averaged into one output sample, and
// data_n, the clip's output samples. Needs cnv_rate and cnv_bits.
void count_groups();
