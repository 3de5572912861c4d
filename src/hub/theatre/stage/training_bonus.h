#pragma once

namespace td {

class Canvas;
struct Look;

/// The points that a training show earns by being a good one: the more corks fly, the more levels the winner may gain,
/// and the more eagerly the puppets fire.
class TrainingBonus {
public:
    int addpoint = 0;  ///< The points so far.

    void count_bullet();
    void draw(Canvas& canvas, const Look& look);

private:
    static constexpr int bullets_more_per_point = 10;

    int bunum = 0;                          ///< Corks spent since the last point.
    int bunummax = bullets_more_per_point;  ///< Corks that the next point takes.
    double shown_fill_ = 0;
};

}  // namespace td
