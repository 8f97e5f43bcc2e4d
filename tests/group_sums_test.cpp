// The group sums taken inside a block, in every form the build can pick:
// each must equal the plain sum of the samples as sample_at() gives them.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "../wav/group_sums.hpp"

namespace {

using Sums = void (*)(const std::uint8_t*, std::uint32_t, std::size_t, bool, std::uint32_t*);

struct Form {
    const char* name;
    Sums sums;
};

std::vector<Form> forms() {
    std::vector<Form> all = {{"chosen", group_sums}, {"portable", portable::group_sums}};
#if defined(__SSE2__)
    all.push_back({"sse2", sse2::group_sums});
#endif
    return all;
}

std::vector<std::uint32_t> plain_sums(const std::vector<std::uint8_t>& block, std::uint32_t groups,
                                      std::size_t count, unsigned width) {
    std::vector<std::uint32_t> sums(groups);
    for (std::uint32_t g = 0; g < groups; ++g) {
        for (std::size_t k = 0; k < count; ++k) {
            sums[g] += sample_at(block.data() + (g * count + k) * width, width);
        }
    }
    return sums;
}

// Random samples, then the extremes, which show a lost sign or offset.
std::vector<std::vector<std::uint8_t>> blocks(std::size_t size) {
    std::mt19937 random(7);
    std::vector<std::uint8_t> noise(size);
    for (std::uint8_t& b : noise) b = static_cast<std::uint8_t>(random());
    std::vector<std::uint8_t> lowest(size, 0x00), highest(size, 0xFF), negative(size);
    for (std::size_t k = 0; k < size; ++k) negative[k] = k % 2 ? 0x80 : 0x00;  // -32768
    return {noise, lowest, highest, negative};
}

// Every group size a file can give, a group count that leaves a remainder
// after any batch of four, and a start that is not aligned.
TEST(GroupSums, EqualThePlainSumOfTheSamples) {
    constexpr std::uint32_t groups = 23;
    for (const Form& form : forms()) {
        for (const std::vector<std::uint8_t>& block : blocks(2 * 200 * groups + 1)) {
            for (unsigned width : {1u, 2u}) {
                for (std::size_t count = 1; count <= 200; ++count) {
                    std::vector<std::uint8_t> shifted(block.begin() + 1, block.end());
                    std::vector<std::uint32_t> sums(groups);
                    form.sums(shifted.data(), groups, count, width == 1, sums.data());
                    ASSERT_EQ(sums, plain_sums(shifted, groups, count, width))
                        << form.name << ", " << width << "-byte samples, groups of " << count;
                }
            }
        }
    }
}

}  // namespace
