#include "level.hpp"

#include "../wav/wav_reader.hpp"

// The truncated average grows with the sum, so the range of the averages is
// the averages of the smallest and largest sums: one division per clip, not per group.
void data_minmax() {
    max = 0;
    min = 65535;
    start_samples();
    if (data_n == 0) return;
    std::uint32_t sum_max = 0;
    std::uint32_t sum_min = UINT32_MAX;
    for_each_group(data_n, [&](std::uint32_t sum) {
        if (sum > sum_max) sum_max = sum;
        if (sum < sum_min) sum_min = sum;
    });
    max = static_cast<std::uint16_t>(sum_max / matome);
    min = static_cast<std::uint16_t>(sum_min / matome);
}

Scale clip_scale() {
    std::uint64_t range = static_cast<std::uint32_t>(max) - min + 1;
    return {matome / 2u, min, (std::uint64_t{1} << 32) / matome + 1,
            (std::uint64_t{1} << 48) / range + 1};
}
