#pragma once
// One step of a flight along the straight line from (x, y) to (tx, ty), as the games move
// their tiles, labels and eggs: 1/divisor of the horizontal distance left, at least one pixel,
// the height following the line; the step that reaches the target's column lands on the
// target. Straight above or below it, the target at once.
namespace flight {

struct Point {
    int x = 0, y = 0;
};
Point lineStep(int x, int y, int tx, int ty, int divisor);

} // namespace flight
