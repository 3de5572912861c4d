#pragma once

#include "frame/game.h"

namespace td {

class Canvas;

/// The machinery in the middle of the title: the harder the difficulty, the more gears turn and the more stars shine.
class DifficultyEmblem {
public:
    /// Picks a new set of gears.
    void shuffle_gears();
    /// Says what the emblem may draw once its gears are picked: every set that the difficulty can show.
    static void expect_any_gears(Canvas& canvas);
    /// Says what it will draw at `shown`, the difficulty that a press is about to choose.
    void expect_gears(Canvas& canvas, Difficulty shown) const;
    /// `atime` is the title's clock. The word shows as large as `button_scale` says.
    void title_draw_hard(Canvas& canvas, double atime, double button_scale, double alpha);

private:
    int gear_index = 0;     ///< The first of the gears' frames.
    double gear_angle = 0;  ///< How far the three large gears have turned.
};

}  // namespace td
