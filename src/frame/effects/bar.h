#pragma once

#include "runtime/canvas.h"

namespace td {

struct BarStyle {
    Colour empty;  ///< The filling's colour runs from this one to `full` as the bar fills.
    Colour full;
    Colour back = colours::dark_grey;
    bool border = true;
    double alpha = 1;
};

/// One of the little gauges over a fighter's head, filled from the left. `fill` is clamped to 0 to 1.
void draw_bar(Canvas& canvas, const Box& box, double fill, const BarStyle& style);

}  // namespace td
