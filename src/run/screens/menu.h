#pragma once

#include <span>
#include <string_view>

#include "frame/buttons.h"
#include "runtime/colour.h"
#include "runtime/picture.h"

// What the title, the pause menu and the result screen have in common.

namespace td {

class Canvas;

/// A row of a menu's table: a round picture with a caption under it.
struct MenuButton {
    Vec2 at;
    double radius;  ///< Of the circle that takes taps.
    Pic picture;
    int frame;
    int caption;  ///< In `txt_star`.
    double size = 1;

    /// `scale` is the button's own swelling, on top of its `size`.
    void draw(Canvas& canvas, double scale, double alpha = 1) const;
    /// Says that its picture is about to be drawn, at rest.
    void expect(Canvas& canvas) const;
};

/// The buttons of a table, under their indices. One that is held swells or shrinks to `held_scale`.
Buttons lay_out(std::span<const MenuButton> table, double held_scale);

/// The answer to a tap on something that needs the server.
void say_offline();

/// A star of the daily challenge: gold once it is won.
void draw_milestone(Canvas& canvas, Vec2 at, bool won, double scale, double angle);

/// A card to set words on, in the colours of the dialog boxes.
void draw_card(Canvas& canvas, const Box& box, double alpha);

inline constexpr Colour night{11, 11, 42};
inline constexpr Colour cream{255, 246, 224};

}  // namespace td
