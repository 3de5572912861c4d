#pragma once

#include "runtime/instance.h"

namespace td {

inline constexpr double stage_floor = 777;

/// The colour of a hue of the stage: of the back curtain, and of the board below it.
Colour stage_colour(double hue);

/// What lies behind everything else in the theatre: the stage's back curtain and lights, and the hero floor's night.
class ui_backDraw final : public Instance {
public:
    void on_create() override;
    void draw(Canvas& canvas) override;
};

/// A flight of the tower's steps as a piece of stage scenery. It stands on its y, and climbs toward one wall.
class StageLedge final : public Instance {
public:
    StageLedge(int steps, bool on_the_right, double hue);

    const int fl;           ///< Its height, in steps.
    const bool dir;         ///< It climbs to the right.
    Pic part = no_picture;  ///< The ornament on its landing, drawn at its scale,
    double part_x = 0;      ///< and how far that is from the wall.

    /// Its top, from the wall to the first step down: where a platform goes.
    Box landing() const;

    void on_create() override;
    void draw(Canvas& canvas) override;

private:
    double rise() const;
};

}  // namespace td
