#pragma once

#include "frame/game.h"

namespace td {

/// Ties a height to the tower, which scrolls down as the hero climbs. Pin it in `on_create`. Then either read `y()`
/// or `scrolled()` each tick, or, for something that also moves by itself, add `catch_up()` to its height.
struct ScrollAnchor {
    double ny = 0;  ///< The height when it was pinned.
    double sy = 0;  ///< The world scroll `gy` at that moment.

    void pin(double height) { *this = {height, game().gy}; }

    /// How far the tower has moved down since.
    double scrolled() const { return game().gy - sy; }
    /// Where the pinned height is now.
    double y() const { return ny + scrolled(); }

    /// How far the tower has moved down since the last call.
    double catch_up() {
        const double moved = scrolled();
        pin(y());
        return moved;
    }
};

}  // namespace td
