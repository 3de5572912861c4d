#pragma once

namespace td {

class Canvas;

/// The machinery in the middle of the title: the harder the difficulty, the more gears turn and the more stars shine.
class DifficultyEmblem {
public:
    /// Picks a new set of gears.
    void shuffle_gears();
    /// `atime` is the title's clock. The word shows as large as `button_scale` says.
    void title_draw_hard(Canvas& canvas, double atime, double button_scale, double alpha);

private:
    int gear_index = 0;     ///< The first of the gears' frames.
    double gear_angle = 0;  ///< How far the three large gears have turned.
};

}  // namespace td
