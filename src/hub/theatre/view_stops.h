#pragma once

#include "runtime/geometry.h"

namespace td {

class Canvas;
struct Look;

/// The theatre's room is more than two screens tall. The view rests at one of these, from the top down.
enum ViewStop { vt_stage, vt_board, vt_heroes };

/// The view's top at a stop.
double stop_top(ViewStop stop);
/// Whether any of the stage, or of the seats before it, can be seen.
bool stage_in_view();

/// Moves the view between its stops: it follows a drag, a flick sends it one stop on, and so do the arrows.
class ViewStops {
public:
    ViewStop vt = vt_board;

    /// A press that no button took, at a point of the room.
    void press(Vec2 at);
    void release(Vec2 at);
    /// Ends a drag where it is, without a flick.
    void let_go() { tomove = false; }
    /// Follows the finger, or glides toward the stop.
    void move_view();

    void draw_arrows(Canvas& canvas, const Look& look) const;

private:
    bool tomove = false;   ///< The player is dragging the room.
    Vec2 pressed_at_;      ///< The point of the room that the finger took hold of.
    double mousey = 0;     ///< The finger's height on the screen in the last tick,
    double tomove_y2 = 0;  ///< and how far it had risen in that tick.
};

}  // namespace td
