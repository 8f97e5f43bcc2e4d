#include "level.hpp"

#include <algorithm>

#include "../wav/wav_reader.hpp"

// The truncated average grows with the sum, so the range of the averages is
// the averages of the smallest and largest sums: one division per clip, not per group.
void data_minmax() {
    max = 0;
    min = 65535;
    if (data_n == 0) return;
    std::uint32_t sum_max = 0;
    std::uint32_t sum_min = UINT32_MAX;
    for_each_batch(data_n, [&](const std::uint32_t* sums, std::uint32_t n) {
        std::uint32_t batch_max = sum_max;
        std::uint32_t batch_min = sum_min;
        for (std::uint32_t g = 0; g < n; ++g) {
            batch_max = std::max(batch_max, sums[g]);
            batch_min = std::min(batch_min, sums[g]);
        }
        sum_max = batch_max;
        sum_min = batch_min;
    });
    max = static_cast<std::uint16_t>(sum_max / matome);
    min = static_cast<std::uint16_t>(sum_min / matome);
}
