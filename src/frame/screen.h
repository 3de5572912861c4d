#pragma once

#include "runtime/world.h"

namespace td {

/// A box or a full screen that blocks play: the hero, the title and the quit request wait while `exists<par_ui>()`.
class par_ui : public Instance {
public:
    using Kin = par_ui;
};

/// A card that opens over any screen, and closes on a press.
class par_info : public Instance {
public:
    using Kin = par_info;
};

/// Whether the shop or the event wheel is open.
bool ui_isopen();
/// Whether a box, a screen or a card lies over the run.
inline bool screen_is_covered() { return exists<par_ui>() || exists<par_info>(); }

/// Dims the whole screen. A caller that fades multiplies its own opacity in.
void draw_black_bg(Canvas& canvas, double alpha);

/// The point of the room that lies under a point of the design screen.
inline Vec2 set_s_xy(Vec2 on_screen) { return view().to_room(on_screen); }

/// Edges count as inside.
constexpr bool SC_pointInBox(Vec2 point, const Box& box) { return box.contains(point); }

/// Edges count as outside.
constexpr bool point_in_rec(Vec2 point, const Box& box) {
    return box.left < point.x && point.x < box.right && box.top < point.y && point.y < box.bottom;
}

}  // namespace td
