#pragma once

#include <array>

#include "runtime/geometry.h"

namespace td {

/// One finger, or the mouse with its left button. A quick tap is pressed and released in the same tick.
struct Touch {
    Vec2 at;  ///< On the design screen; `View::to_room` gives the room's point under it.
    bool held = false;
    bool pressed = false;
    bool released = false;
};

/// What the player did since the last tick.
struct Input {
    std::array<Touch, 4> touches;
    bool right_button_pressed = false;
    bool back_pressed = false;
    bool space_pressed = false;
    bool sent_to_background = false;
    Vec2 tilt;  ///< From -1 to 1 on each axis; 0 is level.

    /// The first finger or the mouse: all that menus listen to.
    const Touch& pointer() const { return touches[0]; }

    /// Forgets what lasts for one tick, and keeps what is held.
    void forget_events() {
        for (Touch& touch : touches) touch.pressed = touch.released = false;
        right_button_pressed = back_pressed = space_pressed = sent_to_background = false;
    }
};

}  // namespace td
