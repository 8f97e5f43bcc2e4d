/*
 * Converts through long long, then clamps, so 3000000000 gives INT_MAX instead of a wrapped int.
 */
#include "number.hpp"

#include <climits>
#include <cstdlib>

namespace rules {

int parse_int(const char* text) {
    long long value = std::strtoll(text, nullptr, 10);  // saturates on overflow
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace rules
