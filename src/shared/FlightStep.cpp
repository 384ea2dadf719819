/*
 * Recomputes the line from the current position at each step, keeping no state.
 */
#include "shared/FlightStep.h"
#include <algorithm>

namespace flight {

Point lineStep(int x, int y, int tx, int ty, int divisor) {
    const int dx = tx - x;
    if (dx == 0) return {tx, ty};
    const double slope = double(ty - y) / dx;
    const int offset = int(y - slope * x);
    int step = dx / std::max(1, divisor);
    // A dx of 3 over divisor 5 gives 0, which would stall the flight.
    if (step == 0) step = dx > 0 ? 1 : -1;
    const int nx = x + step;
    return {nx, nx == tx ? ty : int(slope * nx) + offset};
}

} // namespace flight
