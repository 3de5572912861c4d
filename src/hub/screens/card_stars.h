#pragma once

#include "runtime/colour.h"
#include "runtime/geometry.h"

namespace td {

class Canvas;

/// One of the stars that give the info card its depth. Most are far, and sink slowly behind the stage; a few are near,
/// and rise in front of it, shifting against the turn.
class ui_bg_star {
public:
    /// Anywhere on the screen, and of any size.
    static ui_bg_star at_random();

    bool is_near() const { return sp < 0; }

    /// `turn` runs from -1 to 1 on each axis.
    void drift(Vec2 turn);
    void fade_out();
    void draw(Canvas& canvas, Vec2 turn, Colour colour) const;

private:
    double sp = 1;  ///< Its size, which is also its speed; negative for a near star.
    Vec2 base_;     ///< Where it is shown while the stage isn't turned.
    int frame_ = 0;
    double brightness_ = 0;
    double alpha_ = 0;
};

}  // namespace td
