// Counters read from files stop at the edge of the Int32 range instead of wrapping.
#include "shared/Counters.h"
#include <gtest/gtest.h>
#include <limits>

namespace {
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

struct Case {
    int32_t count;
    int64_t by;
    int32_t sum;
};
} // namespace

TEST(Counters, AddStopsAtTheEdgesOfTheRange) {
    // clang-format off
    const Case cases[] = {
        {0, 1, 1},
        {-3, 1, -2},
        {kMax - 1, 1, kMax},
        {kMax, 1, kMax},                     // the games played of a damaged file, one game later
        {kMax - 2, 5, kMax},
        {kMin, -1, kMin},
        {kMin, 1, kMin + 1},
        {10, std::numeric_limits<int64_t>::max(), kMax},
        {10, std::numeric_limits<int64_t>::min(), kMin},
        {kMin, int64_t(kMax) * 2 + 1, kMax},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(counters::countAdd(c.count, c.by), c.sum) << c.count << " + " << c.by;
}
