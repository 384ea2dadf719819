#pragma once
// Counters kept in data files (games played, tallies, benchmark counts). A value read from a
// file may already stand at the edge of the Int32 range, so a counter is never added to with
// a plain "+": countAdd stops at the edge instead of wrapping to the other sign.
#include <cstdint>
#include <limits>

namespace counters {

// count + by, held inside the Int32 range.
constexpr int32_t countAdd(int32_t count, int64_t by = 1) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    // by is clamped first, so the sum below cannot overflow 64 bits either.
    const int64_t step = by < lo - hi ? lo - hi : (by > hi - lo ? hi - lo : by);
    const int64_t sum = int64_t(count) + step;
    return int32_t(sum < lo ? lo : (sum > hi ? hi : sum));
}

} // namespace counters
